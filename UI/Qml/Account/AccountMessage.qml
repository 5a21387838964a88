import "qrc:/Controls"
import QtQuick 2.15

// The message line of an account form: red with the error icon, or green
// with the check icon for a success. Hidden while there is no text.
Row {
    id: line

    property string text
    property bool success: false
    readonly property real s: Skin.scale

    visible: text.length > 0
    spacing: 6 * s

    Image {
        width: 16 * line.s
        height: 16 * line.s
        anchors.verticalCenter: parent.verticalCenter
        sourceSize: Qt.size(width, height)
        source: line.success ? "qrc:/Image/Log/prompt_success.svg" : "qrc:/Image/Log/prompt_error.svg"
    }

    Text {
        objectName: "messageText"
        textFormat: Text.PlainText
        width: line.parent ? line.parent.width - 22 * line.s : implicitWidth
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        text: line.text
        color: line.success ? Skin.current.funcColor7 : Skin.current.funcColor1
        font.family: Skin.regular
        font.pixelSize: 13 * line.s
    }
}
