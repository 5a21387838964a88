import "qrc:/Controls"
import QtQuick 2.15

// The direction of a custom gradient: a bar showing it and the buttons that
// turn it top-to-bottom (2) or left-to-right (3); pressing the button of
// the current direction reverses it. A built-in gradient can only be
// reversed.
Item {
    id: panel

    property var manager: null
    readonly property real s: Skin.scale
    readonly property bool builtIn: manager !== null && manager.index < manager.countOfNonDeletableElements
    readonly property string themeSuffix: Skin.dark ? "dark" : "day"

    function turn(direction) {
        if (manager.gradientType === direction) {
            var start = manager.startColor
            manager.setStartColor(manager.endColor)
            manager.setEndColor(start)
        } else {
            manager.setGradientType(direction)
        }
        manager.saveLightMode()
    }

    implicitWidth: 300 * s
    implicitHeight: title.height + bar.height + buttons.height + 24 * s

    Text {
        id: title
        textFormat: Text.PlainText
        text: qsTr("Light Direction")
        color: Skin.current.color1
        font.family: Skin.bold
        font.pixelSize: 14 * panel.s
    }

    Rectangle {
        id: bar
        objectName: "directionBar"
        anchors.top: title.bottom
        anchors.topMargin: 12 * panel.s
        width: parent.width
        height: 16 * panel.s
        radius: height / 2
        gradient: Gradient {
            orientation: panel.manager && panel.manager.gradientType === 2 ? Gradient.Vertical : Gradient.Horizontal
            GradientStop { position: 0; color: panel.manager ? panel.manager.startColor : "transparent" }
            GradientStop { position: 1; color: panel.manager ? panel.manager.endColor : "transparent" }
        }
    }

    Row {
        id: buttons
        anchors.top: bar.bottom
        anchors.topMargin: 12 * panel.s
        spacing: 12 * panel.s

        Repeater {
            model: [
                { direction: 2, text: qsTr("Up/Down"), icon: "up_and_down_gradient_" },
                { direction: 3, text: qsTr("Left/Right"), icon: "left_and_right_gradient_" }
            ]

            Rectangle {
                objectName: "direction" + modelData.direction
                readonly property bool current: panel.manager !== null
                                                && panel.manager.gradientType === modelData.direction
                visible: !panel.builtIn || current
                width: label.implicitWidth + 48 * panel.s
                height: 32 * panel.s
                radius: 8 * panel.s
                color: current ? Skin.current.auxiliaryColor : Skin.current.color6

                Row {
                    anchors.centerIn: parent
                    spacing: 6 * panel.s

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * panel.s
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: "qrc:/Image/Function/Lighting/" + modelData.icon
                                + (area.pressed ? "pressed_" : area.containsMouse ? "hover_" : "normal_")
                                + panel.themeSuffix + ".svg"
                    }

                    Text {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: modelData.text
                        color: parent.parent.current ? Skin.current.universalWhite : Skin.current.color2
                        font.family: Skin.medium
                        font.pixelSize: 13 * panel.s
                    }
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.turn(modelData.direction)
                }
            }
        }
    }
}
