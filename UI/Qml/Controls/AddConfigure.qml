import QtQuick 2.15
import QtQuick.Controls 2.15

// The name entry of a configuration: at most 16 characters and 16 bytes
// (1 byte for a character up to 127, 2 up to 2047, 3 above), never starting
// with a blank. An edit that breaks a rule is undone.
DialogFrame {
    id: dialog

    property alias titleText: dialog.title
    property string titleText3: qsTr("Confirm")
    property bool showCancel: true
    property alias text: field.text
    readonly property int maximumLength: 16
    readonly property int maximumBytes: 16
    property string lastValid: ""

    signal confirmAction(string name)
    signal cancelAction()
    signal textIsZero()

    function byteCount(text) {
        var bytes = 0
        for (var i = 0; i < text.length; ++i) {
            var unit = text.charCodeAt(i)
            bytes += unit <= 127 ? 1 : unit <= 2047 ? 2 : 3
        }
        return bytes
    }

    function acceptable(text) {
        return text.length <= maximumLength && byteCount(text) <= maximumBytes && !/^\s/.test(text)
    }

    // Opens with a name already in the field (an upload offers the current
    // configuration's name).
    function openWith(name) {
        field.text = acceptable(name) ? name : ""
        lastValid = field.text
        open()
    }

    function confirm() {
        if (field.text.length === 0) {
            textIsZero()
            close()
            return
        }
        var name = field.text
        field.clear()
        lastValid = ""
        confirmAction(name)
    }

    onOpened: field.forceActiveFocus()

    TextField {
        id: field
        objectName: "nameField"
        width: parent.width
        height: 40 * dialog.s
        leftPadding: 12 * dialog.s
        rightPadding: 12 * dialog.s
        placeholderText: qsTr("Please enter configuration name")
        placeholderTextColor: Skin.current.color5
        color: Skin.current.color1
        selectionColor: Skin.current.themeOneColor
        font.family: Skin.regular
        font.pixelSize: 14 * dialog.s
        background: Rectangle {
            radius: 8 * dialog.s
            color: Skin.current.backgroundColor
            border.width: 1
            border.color: field.activeFocus ? Skin.current.accent1 : Skin.current.color6
        }
        onTextEdited: {
            if (dialog.acceptable(text)) {
                dialog.lastValid = text
                return
            }
            var position = Math.min(cursorPosition, dialog.lastValid.length)
            text = dialog.lastValid
            cursorPosition = position
        }
        onAccepted: dialog.confirm()
    }

    buttons: [
        DialogButton {
            visible: dialog.showCancel
            primary: false
            text: qsTr("Cancel")
            onClicked: {
                field.clear()
                dialog.lastValid = ""
                dialog.cancelAction()
            }
        },
        DialogButton {
            objectName: "confirmButton"
            text: dialog.titleText3
            onClicked: dialog.confirm()
        }
    ]
}
