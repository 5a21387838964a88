import QtQuick 2.15

// Offers newer firmware for a device or for its receiver. Start goes on to
// the upgrade, cancel closes only this dialog, the close mark also takes
// its mask away.
DialogFrame {
    id: dialog

    // "keyboard", "mouse", "headset" or "station"; "device" or "receiver".
    property string family: "mouse"
    property string target: "device"
    // The version the server offers.
    property string version: ""
    // The internet-bar edition points receiver updates at the changelog.
    property bool cybercafe: false

    signal startAction()
    signal cancelAction()
    signal closeAction()

    function openFor(newFamily, newTarget, newVersion) {
        family = newFamily
        target = newTarget
        version = newVersion
        open()
    }

    function prompt() {
        var texts = {
            "device": {
                "keyboard": qsTr("Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard."),
                "mouse": qsTr("Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse."),
                "headset": qsTr("New firmware is available for the headset. Upgrading brings new features and fixes."),
                "station": qsTr("New firmware is available for the station. Upgrading brings new features and fixes.")
            },
            "receiver": {
                "keyboard": qsTr("Do not unplug the dongle or close the software during the update."),
                "mouse": qsTr("Do not unplug the dongle or close the software during the update.")
                         + (cybercafe ? "\n" + qsTr("New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.") : ""),
                "headset": qsTr("New firmware is available for the headset's receiver. Upgrading brings new features and fixes."),
                "station": qsTr("New firmware is available for the station's receiver. Upgrading brings new features and fixes.")
            }
        }
        return texts[target][family]
    }

    title: target === "receiver" ? qsTr("Dongle update") : qsTr("Firmware update")
    closable: true
    onCloseClicked: closeAction()

    Column {
        width: parent.width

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

        Text {
            objectName: "offeredVersion"
            visible: dialog.version !== ""
            topPadding: 12 * dialog.s
            textFormat: Text.PlainText
            text: (dialog.target === "receiver" ? qsTr("Last Version: ") : qsTr("Last version: ")) + dialog.version
            color: Skin.current.color5
            font.family: Skin.regular
            font.pixelSize: 12 * dialog.s
        }
    }

    buttons: [
        DialogButton {
            primary: false
            text: qsTr("Cancel")
            onClicked: dialog.cancelAction()
        },
        DialogButton {
            objectName: "updateNow"
            text: qsTr("Update now")
            onClicked: dialog.startAction()
        }
    ]
}
