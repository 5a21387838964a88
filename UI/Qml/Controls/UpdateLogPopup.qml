import QtQuick 2.15
import QtQuick.Controls 2.15

// What the newer program version brings, filled piece by piece as the
// update log arrives; its button starts the update.
DialogFrame {
    id: popup

    property string log: ""

    signal updateAction()

    function clearLog() {
        log = ""
    }

    function appendLog(text) {
        log = log.length > 0 ? log + "\n" + text : text
    }

    title: qsTr("New version")
    closable: true
    width: 400 * s
    onCloseClicked: close()

    ScrollView {
        width: parent.width
        height: 200 * popup.s
        clip: true

        Text {
            objectName: "logText"
            width: popup.width - 56 * popup.s
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            lineHeight: 1.3
            text: popup.log.length > 0 ? popup.log : qsTr("Loading the update log…")
            color: Skin.current.color3
            font.family: Skin.regular
            font.pixelSize: 14 * popup.s
        }
    }

    buttons: [
        DialogButton {
            text: qsTr("Update now")
            onClicked: popup.updateAction()
        }
    ]
}
