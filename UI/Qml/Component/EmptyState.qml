import "qrc:/Controls"
import QtQuick 2.15

// A page with nothing to show yet: a picture, what is missing and what to
// do about it.
Item {
    id: state

    property alias picture: image.source
    property alias title: heading.text
    property alias text: hint.text
    readonly property real s: Skin.scale

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40 * state.s
        spacing: 12 * state.s

        Image {
            id: image
            width: 240 * state.s
            height: 160 * state.s
            anchors.horizontalCenter: parent.horizontalCenter
            sourceSize: Qt.size(width, height)
        }

        Text {
            id: heading
            textFormat: Text.PlainText
            objectName: "emptyTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 12 * state.s
            color: Skin.current.color1
            font.family: Skin.bold
            font.pixelSize: 22 * state.s
        }

        Text {
            id: hint
            textFormat: Text.PlainText
            width: 420 * state.s
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.3
            color: Skin.current.color4
            font.family: Skin.regular
            font.pixelSize: 14 * state.s
        }
    }
}
