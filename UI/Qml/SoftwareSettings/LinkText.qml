import "qrc:/Controls"
import QtQuick 2.15

// An underlined link that opens its address in the browser.
Text {
    id: link

    property string url: ""
    readonly property real s: Skin.scale

    textFormat: Text.PlainText
    font.underline: true
    color: Skin.current.auxiliaryColor
    font.family: Skin.regular
    font.pixelSize: 13 * s

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: config_set_HL.openWebsite(link.url)
    }
}
