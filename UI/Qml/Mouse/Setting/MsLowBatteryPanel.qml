import "qrc:/Controls"
import "../Performance/Controls"
import "Controls"
import QtQuick 2.15

// The low-battery warning: the mouse flashes its lights when it runs low.
PanelCard {
    id: panel

    property QtObject manager: null

    title: qsTr("Low Battery Warning")
    note: qsTr("The mouse lighting effects will flash frequently to indicate a low battery")

    ShownValues {
        manager: panel.manager
        noteName: "lowBatteryNote"

        ToggleSwitch {
            objectName: "lowBatterySwitch"
            on: panel.manager ? panel.manager.lowBatteryWarn === 1 : false
            onSwitched: panel.manager.writeLowBatteryWarn(wanted ? 1 : 0)
        }
    }
}
