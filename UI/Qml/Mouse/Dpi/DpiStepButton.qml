import "qrc:/Controls"
import QtQuick 2.15

// A round button that steps the resolution down or up.
Rectangle {
    id: button

    property alias text: glyph.text
    readonly property real s: Skin.scale

    signal clicked()

    width: 28 * s
    height: width
    radius: width / 2
    color: area.pressed ? Skin.current.themeOneColor8 : (area.containsMouse ? Skin.current.themeOneColor9 : Skin.current.color6)

    Text {
        id: glyph
        anchors.centerIn: parent
        color: Skin.current.color2
        font.family: Skin.medium
        font.pixelSize: 18 * button.s
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
