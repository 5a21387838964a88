import QtQml 2.15

// A page is made over several turns of the event loop: what asks for its
// read meanwhile (its manager published, the page index set, the
// configuration switched) is read once the page is made, and the reasons
// that come together in one turn give one read.
//
//     PageLoad { id: pageLoad; onRead: page.read() }
//     onManagerChanged: pageLoad.load()
QtObject {
    signal read()

    property bool made: false
    function load() {
        if (made)
            Qt.callLater(go)
    }
    function go() {
        read()
    }

    Component.onCompleted: {
        made = true
        load()
    }
}
