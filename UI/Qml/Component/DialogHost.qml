import QtQuick 2.15

// A dialog of the main window that exists only while it shows: open() makes
// it from its file, on the item the host sits in, and it is dropped once it
// closes, so a window at rest holds none of its dialogs, nor the modules
// they import. The host answers open() and close() as the dialog does.
Item {
    id: host

    // The dialog's file.
    property url source
    // Set on the dialog as it is made; a Qt.binding() stays a binding.
    property var properties: ({})
    // The dialog while it exists.
    property Item item: null
    readonly property bool shown: item !== null && item.visible

    // After the dialog has closed, before it goes.
    signal closed()

    // Opens the dialog with the given properties set on it; one already
    // showing takes them as it is.
    function open(settings) {
        settings = settings || {}
        if (item === null) {
            var component = Qt.createComponent(source)
            item = component.createObject(host.parent, Object.assign({}, properties, settings))
            if (item === null) {
                console.error("Cannot open dialog " + source + ": " + component.errorString())
                return
            }
            item.visibleChanged.connect(host.dropWhenClosed)
        } else {
            for (var name in settings)
                item[name] = settings[name]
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
        var gone = item
        item = null
        closed()
        gone.destroy()
    }
}
