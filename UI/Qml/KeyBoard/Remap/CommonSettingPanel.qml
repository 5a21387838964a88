import "qrc:/Controls"
import QtQuick 2.15

// The Common tab: how a key gets a plain function.
Item {
    id: panel
    objectName: "commonSettingPanel"

    readonly property real s: Skin.scale
    readonly property bool dark: Skin.dark

    Row {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20 * panel.s

        Image {
            id: picture
            objectName: "commonPicture"
            width: 96 * panel.s
            height: width
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/Function/Remap/remap_common_" + (panel.dark ? "dark" : "day") + ".svg"
        }

        Text {
            objectName: "commonHint"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - picture.width - parent.spacing
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: qsTr("You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above")
            color: Skin.current.color3
            font.family: Skin.regular
            font.pixelSize: 14 * panel.s
        }
    }
}
