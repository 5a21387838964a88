import QtQuick 2.15

// Tells what the user typed in a field from what the field was shown: Qt 5
// finishes editing on every focus-out of acceptable text, typed or not, and
// a value field sends its value only when the user changed its text.
//
//     TextInput { id: input; TypedText { textField: input; onCommitted: send(text) } }
QtObject {
    id: typed

    // A TextInput or a TextField.
    property Item textField: null

    // Editing finished on a text the user typed, other than the one the
    // field showed when the typing began.
    signal committed(string text)

    property string current
    property bool typing: false
    property string before

    readonly property Connections links: Connections {
        target: typed.textField

        function onTextChanged() {
            typed.current = typed.textField.text
        }
        // Qt tells of an edit before the text's change: current still holds
        // the text the keystroke met, which a keystroke may leave as it was
        // (all selected and typed or pasted over by the same text).
        function onTextEdited() {
            if (typed.typing)
                return
            typed.typing = true
            typed.before = typed.current
        }
        function onEditingFinished() {
            if (!typed.typing)
                return
            typed.typing = false
            if (typed.textField.text !== typed.before)
                typed.committed(typed.textField.text)
        }
        // Setting a text empties the field's undo steps: a text the program
        // set while the user typed replaces the typing.
        function onCanUndoChanged() {
            if (!typed.textField.canUndo)
                typed.typing = false
        }
        // Left on a text the validator finds incomplete (emptied, a lone
        // "-"), the field finishes no editing: it shows the program's text
        // again, which setting a text leaves as the first of its undo steps,
        // and forgets the typing, or the next text the program sets would
        // pass for typed. Undoing selects the text it puts back, which a
        // field without focus would show selected.
        function onActiveFocusChanged() {
            const field = typed.textField
            if (field.activeFocus || !typed.typing || field.acceptableInput)
                return
            while (field.canUndo && !field.readOnly)
                field.undo()
            field.deselect()
            typed.typing = false
        }
    }

    onTextFieldChanged: current = textField ? textField.text : ""
}
