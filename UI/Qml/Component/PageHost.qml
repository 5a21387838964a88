import QtQuick 2.15

// A page, overlay or dialog that another part of the program provides,
// loaded by its file name while it is shown. Where the file is not part of
// the program, nothing is loaded and the host stays empty.
Loader {
    id: host

    property string page
    readonly property bool available: page.length > 0 && window.resourceExists(page)
    property bool shown: false

    function open() {
        shown = true
    }

    function close() {
        shown = false
    }

    active: shown && available
    visible: shown
    source: available ? page : ""
}
