import "qrc:/Controls"
import QtQuick 2.15

// Which key of an SOCD pair has the absolute priority: 0 the first, 1 the
// second; a button stands under each key's letter.
Row {
    id: choice

    property int chosen: 0
    readonly property real s: Skin.scale

    signal choose(int key)

    spacing: 12 * s
    opacity: enabled ? 1 : 0.4

    Repeater {
        model: [0, 1]

        Item {
            objectName: choice.objectName + "_" + modelData
            readonly property bool checked: choice.chosen === modelData
            width: 40 * choice.s
            height: 20 * choice.s

            Rectangle {
                anchors.centerIn: parent
                width: 14 * choice.s
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 2 * choice.s
                border.color: parent.checked ? Skin.current.auxiliaryColor : Skin.current.color5

                Rectangle {
                    visible: parent.parent.checked
                    anchors.centerIn: parent
                    width: 6 * choice.s
                    height: width
                    radius: width / 2
                    color: Skin.current.auxiliaryColor
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: choice.choose(modelData)
            }
        }
    }
}
