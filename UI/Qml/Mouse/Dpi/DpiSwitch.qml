import "qrc:/Controls"
import QtQuick 2.15

// A labelled on/off switch. It shows checked as given and reports a click;
// whoever owns the state decides whether it changes.
Row {
    id: toggle

    property alias text: label.text
    property bool checked: false
    readonly property real s: Skin.scale

    signal toggled()

    spacing: 10 * s

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 13 * toggle.s
    }

    Rectangle {
        width: 40 * toggle.s
        height: 22 * toggle.s
        radius: height / 2
        color: toggle.checked ? Skin.current.accent1 : Skin.current.neutral7

        Rectangle {
            x: toggle.checked ? parent.width - width - 3 * toggle.s : 3 * toggle.s
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 6 * toggle.s
            height: width
            radius: width / 2
            color: Skin.current.universalWhite

            Behavior on x {
                NumberAnimation { duration: 120 }
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: toggle.toggled()
        }
    }
}
