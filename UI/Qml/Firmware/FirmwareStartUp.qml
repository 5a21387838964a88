import "qrc:/Controls"
import QtQuick 2.15

// The progress of a firmware upgrade. It has no way out while the upgrade
// runs; a failure shows why and offers the close button.
Item {
    id: host
    objectName: "firmwareProgress"

    property int progress: 0
    property bool failed: false

    signal closeAction()

    // Nothing behind it takes a click while the upgrade runs.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    DialogFrame {
        id: dialog
        visible: true
        title: qsTr("Firmware update")
        closable: host.failed
        onCloseClicked: host.closeAction()

        Column {
            width: parent.width
            spacing: 12 * dialog.s

            Text {
                objectName: "progressText"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: host.failed ? qsTr("Upgrade failed, please close the window and try again.")
                                  : qsTr("Please wait while upgrading, currently ") + host.progress + " / 100"
                color: host.failed ? Skin.current.red0 : Skin.current.color2
                font.family: Skin.medium
                font.pixelSize: 14 * dialog.s
            }

            Rectangle {
                visible: !host.failed
                width: parent.width
                height: 8 * dialog.s
                radius: height / 2
                color: Skin.current.color6

                Rectangle {
                    width: parent.width * Math.max(0, Math.min(100, host.progress)) / 100
                    height: parent.height
                    radius: height / 2
                    color: Skin.current.accent1
                }
            }

            Text {
                visible: !host.failed
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTr("The keyboard may restart during the upgrade process. This is normal and should be ignored.")
                color: Skin.current.color5
                font.family: Skin.regular
                font.pixelSize: 12 * dialog.s
            }
        }
    }
}
