import QtQuick 2.15

// A tool tip made while it shows and let go after: a control repeated many
// times on a page (a panel's characters, a table's rows) carries only this
// loader until the pointer rests on one. The tip is loaded by name, so a
// window that never shows one does not load the controls module for it.
Loader {
    id: holder

    // Whether the tip shows, after its delay.
    property bool shown: false
    property string text: ""
    property int delay: 0
    // The tip's own width when 0.
    property real tipWidth: 0

    anchors.fill: parent
    active: shown
    source: "qrc:/Controls/ShownToolTip.qml"
    onLoaded: {
        item.text = Qt.binding(function() { return holder.text })
        item.delay = holder.delay
        item.tipWidth = Qt.binding(function() { return holder.tipWidth })
        item.open()
    }
}
