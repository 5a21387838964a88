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
// value, which follows once the page took the text.
// Return and the page's restore() end the edit: the field shows the page's
// value and lets go of its focus, so keys typed after a send the page
// refused, or after a typing it gave back, reach no field until the user
// clicks one, and never add to a value the user did not type. A field
// hidden takes no new typing. Escape gives the value back for further
// typing: the field keeps its focus with the value selected, and the next
// key replaces it.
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
    // The field was hidden under a typing, which it keeps unless the page
    // calls restore().
    signal hiddenUnderTyping()

    property string current
    property bool typing: false
    property string before
    // The page's value changed while the user's text was kept over it.
    property bool overtaken: false
    // The field shows the value Escape gave back, selected, and keeps its
    // focus.
    property bool givenBack: false
    readonly property bool kept: typing && textField !== null && textField.activeFocus
                                 && textField.text !== before

    // The field shows the page's value; a typing given back ends the edit.
    function restore() {
        const gaveBack = typing
        show()
        if (gaveBack)
            endEdit()
    }

    function show() {
        typing = false
        overtaken = false
        if (!textField)
            return
        textField.text = shown
        current = textField.text
        if (givenBack)
            textField.selectAll()
    }

    function endEdit() {
        givenBack = false
        if (textField && textField.activeFocus)
            textField.focus = false
    }

    // Escape: the value back for further typing.
    function cancel() {
        typing = false
        givenBack = textField !== null && textField.activeFocus
        show()
    }

    onShownChanged: {
        if (kept)
            overtaken = true
        else
            show()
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
            typed.show()
            typed.endEdit()
        }
        // Qt 5 leaves the focus on an item hidden: hidden, the field takes
        // no new typing. A typing under way is the page's to keep (a reload
        // shows it again) or give back (hiddenUnderTyping).
        function onVisibleChanged() {
            if (typed.textField.visible)
                return
            if (typed.typing)
                typed.hiddenUnderTyping()
            else
                typed.endEdit()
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
        onActivated: typed.cancel()
        onActivatedAmbiguously: typed.cancel()
    }
}
