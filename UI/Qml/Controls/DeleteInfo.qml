import QtQuick 2.15

// The notice and confirmation dialog: a title, a text and a confirm button,
// with a cancel button unless told otherwise. With the count-down on, the
// cancel button counts the seconds down from ten each time the dialog
// shows, and the dialog cancels by itself when the count runs out.
DialogFrame {
    id: dialog

    property alias titleText: dialog.title
    property alias titleText2: message.text
    property string titleText3: qsTr("Confirm")
    property bool showCancel: true
    property bool timerCalcutert: false
    property int initialCountdown: 10
    property int countdown: initialCountdown

    signal confirmAction()
    signal cancelAction()

    onVisibleChanged: {
        countdown = initialCountdown
        if (visible && timerCalcutert)
            ticker.start()
        else
            ticker.stop()
    }

    Timer {
        id: ticker
        interval: 1000
        repeat: true
        onTriggered: {
            dialog.countdown -= 1
            if (dialog.countdown <= 0) {
                stop()
                dialog.cancelAction()
            }
        }
    }

    Text {
        id: message
        textFormat: Text.PlainText
        objectName: "message"
        width: parent.width
        wrapMode: Text.Wrap
        lineHeight: 1.2
        color: Skin.current.color3
        font.family: Skin.regular
        font.pixelSize: 14 * dialog.s
    }

    buttons: [
        DialogButton {
            objectName: "cancelButton"
            visible: dialog.showCancel
            primary: false
            text: dialog.timerCalcutert ? qsTr("Cancel") + " (" + dialog.countdown + "s)" : qsTr("Cancel")
            onClicked: dialog.cancelAction()
        },
        DialogButton {
            objectName: "confirmButton"
            text: dialog.titleText3
            onClicked: dialog.confirmAction()
        }
    ]
}
