import "qrc:/Controls"
import QtQuick 2.15

// The panel of the pairing popups: a picture, an optional title, a text and
// one button, centred above the dialog mask.
Rectangle {
    id: panel

    property alias image: picture.source
    property alias title: heading.text
    property alias text: message.text
    property alias buttonText: button.text
    property alias buttonEnabled: button.enabled
    readonly property real s: Skin.scale

    signal buttonClicked()

    anchors.centerIn: parent
    width: 400 * s
    height: content.height + 56 * s
    radius: 16 * s
    color: Skin.current.color7
    border.width: 1
    border.color: Skin.current.color6

    // Clicks on the panel stay with the panel.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - 56 * panel.s
        spacing: 16 * panel.s

        Image {
            id: picture
            objectName: "pairImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160 * panel.s
            height: 120 * panel.s
            sourceSize: Qt.size(width, height)
        }

        Text {
            id: heading
            objectName: "pairTitle"
            textFormat: Text.PlainText
            visible: text.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Skin.current.color1
            font.family: Skin.bold
            font.pixelSize: 18 * panel.s
        }

        Text {
            id: message
            objectName: "pairText"
            textFormat: Text.PlainText
            visible: text.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.2
            color: Skin.current.color3
            font.family: Skin.regular
            font.pixelSize: 14 * panel.s
        }

        DialogButton {
            id: button
            objectName: "pairButton"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: panel.buttonClicked()
        }
    }
}
