import QtQuick 2.15

// A dialog of the main window that exists only while it shows: open() makes
// it, on the item the host sits in, and it is dropped once it closes, so a
// window at rest holds none of its dialogs. The host answers open() and
// close() as the dialog does.
Item {
    id: host

    property Component dialog
    // The dialog while it exists.
    property Item item: null
    readonly property bool shown: item !== null && item.visible

    // Opens the dialog with the given properties set on it; one already
    // showing takes them as it is.
    function open(properties) {
        properties = properties || {}
        if (item === null) {
            item = dialog.createObject(host.parent, properties)
            item.visibleChanged.connect(host.dropWhenClosed)
        } else {
            for (var name in properties)
                item[name] = properties[name]
        }
        item.open()
    }

    function close() {
        if (item !== null)
            item.close()
    }

    // The dialog goes once the handlers that closed it have run.
    function dropWhenClosed() {
        if (item === null || item.visible)
            return
        var closed = item
        item = null
        closed.destroy()
    }
}
