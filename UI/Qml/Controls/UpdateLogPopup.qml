import QtQuick 2.15
import QtQuick.Controls 2.15

// What the newer program version brings, with the version when it is known;
// its button starts the update. A whole update log comes as rich text, one
// entry after another, and its button only closes it.
DialogFrame {
    id: popup

    property string log: ""
    property bool richText: false
    // The offered program version; its line shows while it is known.
    property string version: ""
    property alias actionText: action.text
    // At the window's top right, under the title bar's update button, in
    // place of the middle.
    property bool besideTitleBar: false
    // A rich log's entries may come coloured (the firmware log's pale grey):
    // every log reads in the dialog's own text colour.
    readonly property string shownLog: richText ? log.replace(/color\s*:\s*#[0-9A-Fa-f]{3,8}\s*;?/g, "") : log

    signal updateAction()

    anchors.centerIn: besideTitleBar ? undefined : parent
    anchors.top: besideTitleBar ? parent.top : undefined
    anchors.topMargin: 74 * s
    anchors.right: besideTitleBar ? parent.right : undefined
    anchors.rightMargin: 32 * s

    title: qsTr("New version")
    closable: true
    width: 400 * s
    onCloseClicked: close()

    Column {
        width: parent.width
        spacing: 8 * popup.s

        Text {
            objectName: "latestVersion"
            visible: popup.version.length > 0
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("Latest version") + popup.version
            color: Skin.current.color2
            font.family: Skin.medium
            font.pixelSize: 14 * popup.s
        }

        ScrollView {
            width: parent.width
            height: 200 * popup.s
            clip: true

            Text {
                objectName: "logText"
                width: popup.width - 56 * popup.s
                wrapMode: Text.Wrap
                textFormat: popup.richText ? Text.RichText : Text.PlainText
                lineHeight: 1.3
                text: popup.log.length > 0 ? popup.shownLog : qsTr("Loading the update log…")
                color: Skin.current.color3
                font.family: Skin.regular
                font.pixelSize: 14 * popup.s
            }
        }
    }

    buttons: [
        DialogButton {
            id: action
            text: qsTr("Update now")
            onClicked: popup.updateAction()
        }
    ]
}
