import "qrc:/Controls"
import QtQuick 2.15

// The forgotten-password dialog: mail a code, check it, then set a new
// password. The code can be sent again once a minute. Closing the dialog
// forgets a checked code, so the next opening starts over.
Item {
    id: dialog

    readonly property int countdownSeconds: 60
    property int secondsLeft: 0
    readonly property bool ready: email.text.length > 0 && code.text.length > 0

    signal closeAction()

    function confirm() {
        if (!ready)
            return
        if (!login_manager.verifySuccess) {
            login_manager.vaildateCode(email.text, code.text)
            return
        }
        login_manager.findPassword(email.text, code.text, newPassword.text)
        dialog.closeAction()
    }

    Component.onDestruction: {
        if (login_manager)
            login_manager.setVerifySuccess(false)
    }

    Timer {
        id: countdown
        interval: 1000
        repeat: true
        onTriggered: {
            dialog.secondsLeft -= 1
            if (dialog.secondsLeft <= 0)
                stop()
        }
    }

    DialogFrame {
        id: frame
        objectName: "forgetPasswordFrame"
        visible: true
        title: qsTr("forget password")

        Column {
            width: parent.width
            spacing: 12 * frame.s

            Row {
                width: parent.width
                spacing: 8 * frame.s

                AccountField {
                    id: email
                    objectName: "emailField"
                    width: parent.width - sendButton.width - parent.spacing
                    maximumLength: 35
                    placeholderText: qsTr("Please enter your email address")
                    onAccepted: dialog.confirm()
                }

                DialogButton {
                    id: sendButton
                    objectName: "sendCodeButton"
                    primary: false
                    height: email.height
                    enabled: dialog.secondsLeft <= 0
                    text: enabled ? qsTr("Send Code") : qsTr("Resend(") + dialog.secondsLeft + qsTr("s)")
                    onClicked: {
                        dialog.secondsLeft = dialog.countdownSeconds
                        countdown.restart()
                        login_manager.receiveCode(email.text)
                    }
                }
            }

            AccountField {
                id: code
                objectName: "codeField"
                maximumLength: 10
                placeholderText: qsTr("Please enter the verification code")
                onAccepted: dialog.confirm()
            }

            AccountField {
                id: newPassword
                objectName: "newPasswordField"
                visible: login_manager.verifySuccess
                secret: true
                maximumLength: 10
                placeholderText: qsTr("Please enter the new password")
                onAccepted: dialog.confirm()
            }

            AccountMessage {
                objectName: "message"
                width: parent.width
                text: login_manager.poPupTip
                success: login_manager.tureTip
            }
        }

        buttons: [
            DialogButton {
                objectName: "cancelButton"
                primary: false
                text: qsTr("Cancel")
                onClicked: {
                    login_manager.setPoPupTip("")
                    dialog.closeAction()
                }
            },
            DialogButton {
                objectName: "confirmButton"
                enabled: dialog.ready
                text: qsTr("confirm")
                onClicked: dialog.confirm()
            }
        ]
    }
}
