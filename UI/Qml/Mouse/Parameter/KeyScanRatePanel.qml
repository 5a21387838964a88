import "../Performance/Controls"
import QtQuick 2.15

// How often the mouse scans its buttons: 1000 Hz to 8000 Hz, held as the
// report-rate indexes 3 to 6.
PanelCard {
    id: panel

    property QtObject manager: null
    readonly property int firstIndex: 3

    title: qsTr("Key scan rate")
    note: qsTr("How often the mouse checks its buttons. A higher rate answers clicks sooner and uses more battery.")

    ChoiceRow {
        objectName: "keyScanRate"
        options: [1000, 2000, 4000, 8000].map(function (hz, position) {
            return {"label": hz + " Hz", "value": position + panel.firstIndex}
        })
        current: panel.manager ? panel.manager.keyScanRate : -1
        onChosen: panel.manager.keyScanRate = value
    }
}
