import "Controls"
import "qrc:/Controls"
import QtQuick 2.15

// The report (polling) rate: the rates of rateIndexes, by their index on
// the 125 Hz to 8000 Hz scale. While the page's read is on its way it says
// so, as the settings page does, rather than offer rates with none marked.
PanelCard {
    id: panel

    property QtObject manager: null
    property var rateIndexes: [0, 1, 2, 3, 4, 5, 6]
    readonly property var hertz: [125, 250, 500, 1000, 2000, 4000, 8000]

    title: qsTr("Polling rate")
    note: qsTr("How often the mouse reports its movement to the computer. Higher rates feel smoother and use more battery.")

    Text {
        objectName: "pollingRateReading"
        visible: !!panel.manager && !panel.manager.valuesRead
        textFormat: Text.PlainText
        text: qsTr("Reading…")
        color: Skin.current.color3
        font.family: Skin.medium
        font.pixelSize: 14 * panel.s
    }

    ChoiceRow {
        objectName: "pollingRate"
        visible: !!panel.manager && panel.manager.valuesRead
        options: panel.rateIndexes.map(function (index) {
            return {"label": panel.hertz[index] + " Hz", "value": index}
        })
        current: panel.manager ? panel.manager.returnRate : -1
        onChosen: panel.manager.setReturnRate(value)
    }
}
