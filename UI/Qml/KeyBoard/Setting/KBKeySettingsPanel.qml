import "qrc:/Controls"
import "../../Mouse/Performance/Controls"
import "../../Mouse/Setting/Controls"
import QtQuick 2.15

// The keyboard's key settings: WASD swap, 6-key rollover, Win key lock, the
// travel measurement mode and the key filter, seven positions from -3 to 3
// for the filter levels 6 to 0.
Column {
    id: panel

    property QtObject manager: null
    readonly property real s: Skin.scale
    property int filterPosition: 0

    // The position of a filter level; 0 for a level outside 0-6.
    function showFilterLevel(level) {
        filterPosition = level >= 0 && level <= 6 ? 3 - level : 0
    }

    width: parent ? parent.width : 0
    spacing: 16 * s

    // The level shows at once, and again as the keyboard holds it once the
    // write is answered.
    Connections {
        target: panel.manager
        function onFilterLevelChanged() { panel.showFilterLevel(panel.manager.filterLevel) }
    }

    Repeater {
        model: [
            { "title": QT_TR_NOOP("Swap WASD"),
              "note": QT_TR_NOOP("When Swap WASD is enabled, the WASD keys and arrow keys will be switched"),
              "state": "wasdSwitchState", "write": "setWASDSwitch" },
            { "title": QT_TR_NOOP("Switch to 6-Key Rollover"),
              "note": QT_TR_NOOP("When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios"),
              "state": "fullKeyLockState", "write": "setFullKeyLock" },
            { "title": QT_TR_NOOP("Win Key Lock"),
              "note": QT_TR_NOOP("When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay"),
              "state": "winLockState", "write": "setWinLock" },
            { "title": QT_TR_NOOP("Travel measurement mode"),
              "note": QT_TR_NOOP("Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing."),
              "state": "evaluationMode", "write": "setEvlMode" }
        ]

        PanelCard {
            title: qsTr(modelData.title)
            note: qsTr(modelData.note)

            ToggleSwitch {
                on: panel.manager ? panel.manager[modelData.state] !== 0 : false
                onSwitched: panel.manager[modelData.write](wanted ? 1 : 0)
            }
        }
    }

    PanelCard {
        title: qsTr("filter")

        Row {
            spacing: 8 * panel.s

            Repeater {
                model: 7

                Rectangle {
                    readonly property int position: index - 3
                    readonly property bool selected: position === panel.filterPosition
                    width: 44 * panel.s
                    height: 32 * panel.s
                    radius: 8 * panel.s
                    color: selected ? Skin.current.auxiliaryColor : Skin.current.color6

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: String(parent.position)
                        color: parent.selected ? "#FFFFFF" : Skin.current.color1
                        font.family: Skin.medium
                        font.pixelSize: 13 * panel.s
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: panel.manager.setFilterLvl(3 - parent.position)
                    }
                }
            }
        }
    }
}
