import "Controls"
import QtQuick 2.15

// The sensor mode used at the current report rate. Each mode suits a range
// of rates; the mouse names its modes itself when it can.
PanelCard {
    id: panel

    property QtObject manager: null
    readonly property int rate: manager ? manager.returnRate : -1
    readonly property var names: manager ? manager.sensorModeList : []

    // Mode id, label and the report-rate indexes it works at.
    readonly property var modes: [
        {"id": 5, "label": qsTr("Fury gaming"), "from": 3, "to": 6},
        {"id": 4, "label": qsTr("Gaming hyper core"), "from": 3, "to": 6},
        {"id": 3, "label": qsTr("Hyper core"), "from": 3, "to": 6},
        {"id": 2, "label": qsTr("Fire"), "from": 2, "to": 4},
        {"id": 1, "label": qsTr("Balance"), "from": 0, "to": 3},
        {"id": 0, "label": qsTr("Office"), "from": 0, "to": 2}
    ]

    title: qsTr("Sensor mode")
    note: qsTr("Each mode works at the polling rates it suits; the others are greyed out.")

    ChoiceRow {
        objectName: "sensorMode"
        options: panel.modes.map(function (mode) {
            var named = mode.id < panel.names.length ? panel.names[mode.id] : ""
            return {
                "label": mode.label,
                "value": mode.id,
                "detail": named !== mode.label ? named : "",
                "enabled": panel.rate >= mode.from && panel.rate <= mode.to
            }
        })
        current: panel.manager ? panel.manager.modeID : -1
        // The mode shows at once; a refusal puts the mouse's back.
        onChosen: panel.manager.setSensorMode(panel.rate, value)
    }
}
