import "Controls"
import QtQuick 2.15

// The sensor mode used at the current report rate. Each mode suits a range
// of rates; the mouse names its modes itself when it can.
PanelCard {
    id: panel

    property QtObject manager: null
    readonly property int rate: manager ? manager.returnRate : -1
    readonly property var names: manager ? manager.sensorModeList : []

    // Mode id, name and the report-rate indexes it works at.
    readonly property var modes: [
        {"id": 5, "name": QT_TR_NOOP("Fury gaming"), "from": 3, "to": 6},
        {"id": 4, "name": QT_TR_NOOP("Gaming hyper core"), "from": 3, "to": 6},
        {"id": 3, "name": QT_TR_NOOP("Hyper core"), "from": 3, "to": 6},
        {"id": 2, "name": QT_TR_NOOP("Fire"), "from": 2, "to": 4},
        {"id": 1, "name": QT_TR_NOOP("Balance"), "from": 0, "to": 3},
        {"id": 0, "name": QT_TR_NOOP("Office"), "from": 0, "to": 2}
    ]
    // The names the mice give their sensor modes.
    readonly property var sensorNames: [QT_TR_NOOP("Low Power"), QT_TR_NOOP("High Performance"),
        QT_TR_NOOP("Corded Gaming")]

    title: qsTr("Sensor mode")
    note: qsTr("Each mode works at the polling rates it suits; the others are greyed out.")

    ChoiceRow {
        objectName: "sensorMode"
        options: panel.modes.map(function (mode) {
            var named = mode.id < panel.names.length ? panel.names[mode.id] : ""
            return {
                "label": qsTr(mode.name),
                "value": mode.id,
                "detail": named !== mode.name ? qsTr(named) : "",
                "enabled": panel.rate >= mode.from && panel.rate <= mode.to
            }
        })
        current: panel.manager ? panel.manager.modeID : -1
        // The mode shows at once; a refusal puts the mouse's back.
        onChosen: panel.manager.setSensorMode(panel.rate, value)
    }
}
