import QtQuick 2.15
import QtQuick.Controls 2.15

// Asks whether to update now, with what the new program version brings.
DialogFrame {
    id: popup

    property string log: ""
    property string version: ""

    signal updateAction()

    title: qsTr("New version detected!")
    closable: true
    width: 440 * s
    onCloseClicked: close()

    Column {
        width: parent.width
        spacing: 12 * popup.s

        Text {
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTr("Hi, would you like to update the Orvel driver software now? This update mainly includes the following features:")
            color: Skin.current.color2
            font.family: Skin.regular
            font.pixelSize: 14 * popup.s
        }

        ScrollView {
            width: parent.width
            height: 160 * popup.s
            clip: true

            Text {
                objectName: "updateFeatures"
                width: popup.width - 56 * popup.s
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                lineHeight: 1.3
                text: popup.log
                color: Skin.current.color3
                font.family: Skin.regular
                font.pixelSize: 14 * popup.s
            }
        }

        Text {
            visible: popup.version.length > 0
            textFormat: Text.PlainText
            text: qsTr("Latest version: ") + popup.version
            color: Skin.current.color5
            font.family: Skin.regular
            font.pixelSize: 12 * popup.s
        }
    }

    buttons: [
        DialogButton {
            primary: false
            text: qsTr("Maybe later")
            onClicked: popup.close()
        },
        DialogButton {
            objectName: "updateNow"
            text: qsTr("Update now")
            onClicked: {
                popup.close()
                popup.updateAction()
            }
        }
    ]
}
