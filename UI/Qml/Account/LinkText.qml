import "qrc:/Controls"
import QtQuick 2.15

// A text that acts as a link of the account forms.
Text {
    id: link

    readonly property real s: Skin.scale

    signal clicked()

    textFormat: Text.PlainText
    color: area.containsMouse ? Skin.current.accent0 : Skin.current.accent1
    font.family: Skin.regular
    font.pixelSize: 13 * s
    font.underline: area.containsMouse

    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -4 * link.s
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
