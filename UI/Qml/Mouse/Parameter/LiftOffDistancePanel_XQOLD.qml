import "../Performance/Controls"
import QtQuick 2.15

// The three lift-off heights of the older mice that list 0, 1 and 2.
PanelCard {
    id: panel

    property QtObject manager: null
    readonly property int position: manager ? manager.silentHeight : -1

    title: qsTr("Lift-off distance(mm)")

    ChoiceRow {
        objectName: "liftOffChoice"
        options: [{"label": "2.0mm", "value": 2}, {"label": "1.0mm", "value": 1}, {"label": "0.7mm", "value": 0}]
        current: panel.position === 2 || panel.position === 1 ? panel.position : 0
        onChosen: panel.manager.wirteSlientHeight(value)
    }
}
