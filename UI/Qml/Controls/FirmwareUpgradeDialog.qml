import QtQuick 2.15

// Offers newer firmware for a device or for its receiver. Start goes on to
// the upgrade, cancel closes only this dialog, the close mark also takes
// its mask away.
DialogFrame {
    id: dialog

    // "keyboard", "mouse", "headset" or "station"; "device" or "receiver".
    property string family: "mouse"
    property string target: "device"

    signal startAction()
    signal cancelAction()
    signal closeAction()

    function openFor(newFamily, newTarget) {
        family = newFamily
        target = newTarget
        open()
    }

    function prompt() {
        var texts = {
            "device": {
                "keyboard": qsTr("New firmware is available for the keyboard. Upgrading brings new features and fixes."),
                "mouse": qsTr("New firmware is available for the mouse. Upgrading brings new features and fixes."),
                "headset": qsTr("New firmware is available for the headset. Upgrading brings new features and fixes."),
                "station": qsTr("New firmware is available for the station. Upgrading brings new features and fixes.")
            },
            "receiver": {
                "keyboard": qsTr("New firmware is available for the keyboard's receiver. Upgrading brings new features and fixes."),
                "mouse": qsTr("New firmware is available for the mouse's receiver. Upgrading brings new features and fixes."),
                "headset": qsTr("New firmware is available for the headset's receiver. Upgrading brings new features and fixes."),
                "station": qsTr("New firmware is available for the station's receiver. Upgrading brings new features and fixes.")
            }
        }
        return texts[target][family]
    }

    title: qsTr("Firmware update")
    closable: true
    onCloseClicked: closeAction()

    Row {
        width: parent.width
        spacing: 16 * dialog.s

        Image {
            width: 40 * dialog.s
            height: 40 * dialog.s
            sourceSize: Qt.size(width, height)
            source: dialog.target === "receiver" ? Skin.current.dongle_firmware_update
                                                 : Skin.current.device_firmware_update
        }

        Text {
            textFormat: Text.PlainText
            objectName: "prompt"
            width: parent.width - 56 * dialog.s
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            lineHeight: 1.2
            text: dialog.prompt()
            color: Skin.current.color3
            font.family: Skin.regular
            font.pixelSize: 14 * dialog.s
        }
    }

    buttons: [
        DialogButton {
            primary: false
            text: qsTr("Later")
            onClicked: dialog.cancelAction()
        },
        DialogButton {
            text: qsTr("Upgrade")
            onClicked: dialog.startAction()
        }
    ]
}
