import QtQuick 2.15
import QtQuick.Controls 2.15
import "Utf8Text.js" as Utf8Text

// The name entry of a configuration: at most the 16 bytes of UTF-8 the
// device keeps (and so at most 16 characters), never starting with a blank.
// An edit that would pass 16 bytes keeps what fits of it, cut between two
// characters, and the field says the name was cut; an edit that makes the
// name start with a blank is undone.
DialogFrame {
    id: dialog

    property alias titleText: dialog.title
    property string titleText3: qsTr("Confirm")
    property bool showCancel: true
    property alias text: field.text
    readonly property int maximumLength: 16
    readonly property int maximumBytes: 16
    property string lastValid: ""
    // The last edit was cut to fit.
    property bool cut: false

    signal confirmAction(string name)
    signal cancelAction()
    signal textIsZero()

    function acceptable(text) {
        return text.length <= maximumLength && Utf8Text.length(text) <= maximumBytes && !/^\s/.test(text)
    }

    function isLowSurrogate(text, i) {
        var unit = text.charCodeAt(i)
        return unit >= 0xDC00 && unit <= 0xDFFF
    }

    // The edited text with what the edit put between the kept start and end
    // of the last valid text cut to fit; null when even that is not
    // acceptable.
    function fittedEdit(text) {
        var before = lastValid
        var start = 0
        while (start < text.length && start < before.length && text[start] === before[start])
            ++start
        if (start > 0 && start < text.length && isLowSurrogate(text, start))
            --start
        var end = 0
        while (end < text.length - start && end < before.length - start
               && text[text.length - 1 - end] === before[before.length - 1 - end])
            ++end
        if (end > 0 && isLowSurrogate(text, text.length - end))
            --end
        var head = text.substring(0, start)
        var tail = text.substring(text.length - end)
        var room = maximumBytes - Utf8Text.length(head) - Utf8Text.length(tail)
        var inserted = Utf8Text.fit(text.substring(start, text.length - end), Math.max(0, room))
        var result = head + inserted + tail
        return acceptable(result) ? { "text": result, "cursor": head.length + inserted.length } : null
    }

    function reset(name) {
        field.text = name
        lastValid = name
        cut = false
    }

    // Opens with a name already in the field (an upload offers the current
    // configuration's name).
    function openWith(name) {
        reset(acceptable(name) ? name : "")
        open()
    }

    function confirm() {
        if (field.text.length === 0) {
            textIsZero()
            close()
            return
        }
        var name = field.text
        reset("")
        confirmAction(name)
    }

    onOpened: field.forceActiveFocus()

    Column {
        width: parent.width
        spacing: 8 * dialog.s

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
                    dialog.cut = false
                    return
                }
                var edit = /^\s/.test(text) ? null : dialog.fittedEdit(text)
                var position = edit ? edit.cursor : Math.min(cursorPosition, dialog.lastValid.length)
                text = edit ? edit.text : dialog.lastValid
                cursorPosition = position
                dialog.lastValid = text
                dialog.cut = edit !== null
            }
            onAccepted: dialog.confirm()
        }

        Text {
            objectName: "nameCutHint"
            visible: dialog.cut
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("The name was cut to fit: up to 16 letters or 5 Chinese characters")
            color: Skin.current.color3
            font.family: Skin.regular
            font.pixelSize: 12 * dialog.s
        }
    }

    buttons: [
        DialogButton {
            objectName: "cancelButton"
            visible: dialog.showCancel
            primary: false
            text: qsTr("Cancel")
            onClicked: {
                dialog.reset("")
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
