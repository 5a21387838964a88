import "qrc:/Controls"
import QtQuick 2.15

// Binds the WeChat identity of this session to an existing account, named
// with its password.
Item {
    id: dialog

    readonly property bool ready: account.text.length > 0 && password.text.length > 0

    signal closeAction()

    function clearFields() {
        account.clear()
        password.clear()
    }

    function confirm() {
        if (!ready)
            return
        var typed = [account.text, password.text]
        clearFields()
        login_manager.wechatBindUser(1, typed[0], typed[1])
        dialog.closeAction()
    }

    DialogFrame {
        id: frame
        objectName: "bindAccountFrame"
        visible: true
        title: qsTr("Bind original account")

        Column {
            width: parent.width
            spacing: 12 * frame.s

            AccountField {
                id: account
                objectName: "accountField"
                maximumLength: 20
                placeholderText: qsTr("Account")
                onAccepted: dialog.confirm()
            }

            AccountField {
                id: password
                objectName: "passwordField"
                secret: true
                maximumLength: 10
                placeholderText: qsTr("Password")
                onAccepted: dialog.confirm()
            }
        }

        buttons: [
            DialogButton {
                objectName: "cancelButton"
                primary: false
                text: qsTr("Cancel")
                onClicked: {
                    dialog.clearFields()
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
