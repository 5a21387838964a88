import "../Performance/Controls"
import QtQuick 2.15

// The internet-bar mice's two lift-off heights.
PanelCard {
    id: panel

    property QtObject manager: null

    title: qsTr("Lift-off distance(mm)")

    ChoiceRow {
        objectName: "liftOffChoice"
        options: [{"label": "2.0mm", "value": 2}, {"label": "1.0mm", "value": 1}]
        current: panel.manager ? (panel.manager.silentHeight === 0 ? 1 : 2) : -1
        onChosen: panel.manager.wirteSlientHeight(value)
    }
}
