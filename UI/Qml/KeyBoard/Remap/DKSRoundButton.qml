import "qrc:/Controls"
import QtQuick 2.15

// A travel position of the DKS editor: the characters pressed there, two by
// two. A character carried is dropped on a click; a character shown is
// removed by a click on it.
Rectangle {
    id: button

    property int position: 1
    property bool activated: false
    property string text1: ""
    property string text2: ""
    property string text3: ""
    property string text4: ""
    readonly property var manager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property bool carrying: manager !== null && manager.displayed
    readonly property real s: Skin.scale

    signal m_clicked()
    // A press and move on the button drags a slider, as on the panel.
    signal dragged(real atX, real atY)

    onActivatedChanged: {
        if (!activated) {
            text1 = ""
            text2 = ""
            text3 = ""
            text4 = ""
        }
    }

    width: 54 * s
    height: width
    radius: width / 2
    color: activated ? Skin.current.auxiliaryColor : Skin.current.color7
    border.width: 2 * s
    border.color: activated || carrying ? Skin.current.auxiliaryColor : Skin.current.color5

    MouseArea {
        anchors.fill: parent
        hoverEnabled: button.carrying
        cursorShape: button.carrying ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPositionChanged: {
            const global = mapToGlobal(mouse.x, mouse.y)
            if (button.carrying) {
                button.manager.x = global.x
                button.manager.y = global.y
            } else if (pressed) {
                const at = mapToItem(button.parent, mouse.x, mouse.y)
                button.dragged(at.x, at.y)
            }
        }
        onClicked: {
            if (button.carrying)
                button.m_clicked()
        }
    }

    Grid {
        anchors.centerIn: parent
        columns: 2
        rowSpacing: 0
        columnSpacing: 2 * button.s

        Repeater {
            model: 4

            Text {
                id: label
                objectName: "dksText" + button.position + "_" + index
                readonly property string name: [button.text1, button.text2, button.text3, button.text4][index]
                readonly property bool live: name !== "" && !button.carrying
                width: 22 * button.s
                height: 18 * button.s
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: name
                color: hover.containsMouse && live ? "#ED2020" : Skin.current.universalWhite
                font.family: Skin.medium
                font.pixelSize: 11 * button.s

                MouseArea {
                    id: hover
                    anchors.fill: parent
                    enabled: label.live
                    hoverEnabled: true
                    cursorShape: containsMouse ? Qt.BlankCursor : Qt.ArrowCursor
                    onContainsMouseChanged: button.manager.cursorVisible = containsMouse
                    onPositionChanged: {
                        const global = mapToGlobal(mouse.x, mouse.y)
                        button.manager.cursorX = global.x
                        button.manager.cursorY = global.y
                    }
                    onClicked: {
                        button.manager.cursorVisible = false
                        button.manager.removeCharacter(button, index)
                    }
                }
            }
        }
    }
}
