import QtQuick 2.15

// A value field's text between the page's value and the user's typing. The
// field shows the page's value (shown) until the user edits it; while the
// field has focus and holds a text other than the one it showed as the
// typing began, a new value of the page (a reload, the device switched by
// its own button) does not replace the typing. Return sends the text; Escape
// gives the field the page's value back, and so does leaving it once the
// page's value changed under the typing. Otherwise Qt 5 finishes editing on
// every focus-out of acceptable text, typed or not: the field sends its text
// only when the user changed it. After a send the field shows the page's
// value, which follows once the page took the text. A typing given back
// (Escape, or the page's restore()) to a field that keeps its focus leaves the
// value shown selected, until the user types or leaves: the next key replaces
// it rather than add to a value the user never typed.
//
//     TextInput { id: input; TypedText { textField: input; shown: value; onCommitted: send(text) } }
QtObject {
    id: typed

    // A TextInput or a TextField; the page sets its text through shown only.
    property Item textField: null
    // The page's value as the field shows it.
    property string shown

    // Editing finished on a text the user typed, other than the one the
    // field showed when the typing began.
    signal committed(string text)

    property string current
    property bool typing: false
    property string before
    // The page's value changed while the user's text was kept over it.
    property bool overtaken: false
    // The field shows a value given back in place of a typing, and keeps
    // its focus.
    property bool givenBack: false
    readonly property bool kept: typing && textField !== null && textField.activeFocus
                                 && textField.text !== before

    // The field shows the page's value; the typing is over.
    function restore() {
        const gaveBack = typing || givenBack
        typing = false
        overtaken = false
        if (!textField)
            return
        textField.text = shown
        current = textField.text
        givenBack = gaveBack && textField.activeFocus
        if (givenBack)
            textField.selectAll()
    }

    onShownChanged: {
        if (kept)
            overtaken = true
        else
            restore()
    }
    onTextFieldChanged: restore()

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
            typed.overtaken = false
            typed.givenBack = false
            typed.before = typed.current
        }
        // A focus-out finishes editing with the field's focus already gone.
        function onEditingFinished() {
            if (!typed.typing)
                return
            const text = typed.textField.text
            const send = text !== typed.before && (typed.textField.activeFocus || !typed.overtaken)
            typed.typing = false
            if (send)
                typed.committed(text)
            typed.restore()
        }
        // Left on a text the validator finds incomplete (emptied, a lone
        // "-"), the field finishes no editing: it shows the page's value
        // again, none of it selected.
        function onActiveFocusChanged() {
            const field = typed.textField
            if (!field.activeFocus)
                typed.givenBack = false
            if (field.activeFocus || !typed.typing || field.acceptableInput)
                return
            typed.restore()
            field.deselect()
        }
    }

    // The field takes no Escape: a shortcut gets it while the user types.
    readonly property Shortcut cancelKey: Shortcut {
        sequence: "Esc"
        enabled: typed.typing && typed.textField !== null && typed.textField.activeFocus
        onActivated: typed.restore()
        onActivatedAmbiguously: typed.restore()
    }
}
