import "qrc:/Mouse/Performance/Controls"
import QtQuick 2.15

// The report rate as bars, one per rate offered; the bar of the rate the
// mouse runs at is marked.
PanelCard {
    id: panel

    property QtObject manager: null
    // The rates offered in hertz; bar i sets report-rate position i.
    property var rates: []

    title: qsTr("Polling rate")

    ChoiceRow {
        objectName: "parameterRate"
        options: panel.rates.map(function(hz, position) { return {"label": hz + "HZ", "value": position} })
        current: panel.manager ? panel.manager.returnRate : -1
        onChosen: panel.manager.setReturnRate(value)
    }
}
