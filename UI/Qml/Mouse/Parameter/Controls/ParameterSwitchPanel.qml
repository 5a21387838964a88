import "qrc:/Controls"
import "qrc:/Mouse/Performance/Controls"
import "qrc:/Mouse/Setting/Controls"
import QtQuick 2.15

// A parameter that is on or off: its title, what it does, and a switch that
// shows what the mouse holds.
PanelCard {
    id: panel

    property int value: 0
    property alias switchName: toggle.objectName

    signal switched(int wanted)

    ToggleSwitch {
        id: toggle
        on: panel.value !== 0
        onSwitched: panel.switched(wanted ? 1 : 0)
    }
}
