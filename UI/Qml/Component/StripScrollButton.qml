import "qrc:/Controls"
import QtQuick 2.15

// The arrow at one end of the home page's device strip, shown while more
// cards lie beyond that end. The cards it covers fade into the page, so
// that the strip reads as going on; a click moves the strip that way.
Item {
    id: button

    // -1 towards the first card, 1 towards the last.
    property int direction: 1
    readonly property bool forward: direction > 0
    readonly property real s: Skin.scale
    readonly property color page: Skin.current.backgroundColor

    signal clicked()

    width: 36 * s

    // Solid under the arrow, fading out over the cards beside it.
    Rectangle {
        id: fade

        readonly property color clear: Qt.rgba(button.page.r, button.page.g, button.page.b, 0)
        readonly property real solid: button.width / width

        x: button.forward ? button.width - width : 0
        width: 80 * button.s
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: button.forward ? fade.clear : button.page
            }
            GradientStop {
                position: button.forward ? 1 - fade.solid : fade.solid
                color: button.page
            }
            GradientStop {
                position: 1
                color: button.forward ? button.page : fade.clear
            }
        }
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: width
        radius: width / 2
        color: Skin.current.color7
        border.width: 1
        border.color: Skin.current.color6

        Image {
            anchors.centerIn: parent
            width: 24 * button.s
            height: width
            sourceSize: Qt.size(width, height)
            source: {
                var theme = Skin.current
                if (button.forward)
                    return area.pressed ? theme.device_Right_clicked
                                        : area.containsMouse ? theme.device_Right_hover : theme.device_Right_normal
                return area.pressed ? theme.device_left_clicked
                                    : area.containsMouse ? theme.device_left_hover : theme.device_left_normal
            }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }
}
