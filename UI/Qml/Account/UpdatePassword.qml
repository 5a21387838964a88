import "qrc:/Controls"
import QtQuick 2.15

// The change-password dialog of the signed-in account. It stays open after
// a try and shows the outcome on its message line.
Item {
    id: dialog

    readonly property bool ready: original.text.length > 0 && fresh.text.length > 0 && repeated.text.length > 0

    signal closeAction()

    function clearFields() {
        original.clear()
        fresh.clear()
        repeated.clear()
    }

    function confirm() {
        if (!ready)
            return
        var texts = [original.text, fresh.text, repeated.text]
        clearFields()
        login_manager.updatePassword(texts[0], texts[1], texts[2])
    }

    DialogFrame {
        id: frame
        objectName: "updatePasswordFrame"
        visible: true
        title: qsTr("update password")

        Column {
            width: parent.width
            spacing: 12 * frame.s

            AccountField {
                id: original
                objectName: "originalField"
                secret: true
                maximumLength: 20
                validator: RegularExpressionValidator { regularExpression: /^\S{0,20}$/ }
                placeholderText: qsTr("Please enter the original password")
                onAccepted: dialog.confirm()
            }

            AccountField {
                id: fresh
                objectName: "newPasswordField"
                secret: true
                maximumLength: 20
                validator: RegularExpressionValidator { regularExpression: /^\S{0,20}$/ }
                placeholderText: qsTr("Please enter the newPassword")
                onAccepted: dialog.confirm()
            }

            AccountField {
                id: repeated
                objectName: "confirmField"
                secret: true
                maximumLength: 20
                validator: RegularExpressionValidator { regularExpression: /^\S{0,20}$/ }
                placeholderText: qsTr("Please confirm the newPassword")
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
                    dialog.clearFields()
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
