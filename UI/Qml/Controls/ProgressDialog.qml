import QtQuick 2.15

// The progress of a whole-profile read or write. It has no buttons: it goes
// when the work is done.
DialogFrame {
    id: dialog

    property int progress: 0
    // Off while the reads are not a profile transfer (a macro export).
    property bool transferMessage: true
    property string message: qsTr("Keep the device connected until the configuration has been transferred.")
    property color messageColor: Skin.current.color3

    title: qsTr("Syncing configuration")

    Column {
        width: parent.width
        spacing: 12 * dialog.s

        Text {
            objectName: "transferMessage"
            visible: dialog.transferMessage
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.Wrap
            text: dialog.message
            color: dialog.messageColor
            font.family: Skin.regular
            font.pixelSize: 14 * dialog.s
        }

        Row {
            width: parent.width
            spacing: 12 * dialog.s

            Rectangle {
                width: parent.width - percent.width - parent.spacing
                height: 8 * dialog.s
                anchors.verticalCenter: parent.verticalCenter
                radius: height / 2
                color: Skin.current.color6

                Rectangle {
                    width: parent.width * Math.max(0, Math.min(100, dialog.progress)) / 100
                    height: parent.height
                    radius: height / 2
                    color: Skin.current.accent1
                }
            }

            Text {
                id: percent
                textFormat: Text.PlainText
                width: 44 * dialog.s
                horizontalAlignment: Text.AlignRight
                text: Math.max(0, Math.min(100, dialog.progress)) + "%"
                color: Skin.current.color2
                font.family: Skin.figures
                font.pixelSize: 14 * dialog.s
            }
        }
    }
}
