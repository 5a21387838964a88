import QtQuick 2.15

// Where a page's dialog shows: the dialog (sourceComponent) is made when the
// page opens it, so a page carries only this loader until the user asks for
// one. The dialog centres itself in its parent and has open().
Loader {
    anchors.centerIn: parent
    active: false

    // Makes the dialog if need be and opens it; returns it.
    function open() {
        active = true
        item.open()
        return item
    }

    // Lets the dialog go.
    function close() {
        active = false
    }
}
