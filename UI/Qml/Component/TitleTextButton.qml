import "qrc:/Controls"
import QtQuick 2.15

// A title-bar button with a picture and a text (home, my profile, new
// version); a checked button keeps its pressed look.
Rectangle {
    id: button

    property string normalSource
    property string hoverSource
    property string pressedSource
    property alias text: label.text
    property bool checked: false
    readonly property real s: Skin.scale
    readonly property bool lit: checked || area.pressed

    signal clicked()

    width: row.width + 24 * s
    height: 40 * s
    radius: 10 * s
    color: lit ? Skin.current.themeOneColor9 : area.containsMouse ? Skin.current.color7 : "transparent"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8 * button.s

        Image {
            width: 24 * button.s
            height: 24 * button.s
            anchors.verticalCenter: parent.verticalCenter
            sourceSize: Qt.size(width, height)
            source: button.lit ? button.pressedSource : area.containsMouse ? button.hoverSource : button.normalSource
        }

        Text {
            id: label
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            color: !button.lit ? Skin.current.color2
                              : Skin.dark ? Skin.current.themeOneColor : Skin.current.accent1
            font.family: Skin.medium
            font.pixelSize: 15 * button.s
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
