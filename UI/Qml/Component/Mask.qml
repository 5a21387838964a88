import QtQuick 2.15

// A dimming layer over the whole window body behind an overlay or a
// dialog. It takes every click; what a click closes is up to the window.
Rectangle {
    id: mask

    // The overlays and dialogs that lie on it (their hosts, each with
    // `shown`), besides a notice.
    property var dialogs: []
    readonly property bool inUse: dialogs.some(function(dialog) { return dialog.shown })
    // A dialog on it that only its own buttons close: a click beside it
    // changes nothing.
    property bool held: false

    signal clicked()

    function show() {
        visible = true
    }

    function hide() {
        visible = false
    }

    visible: false
    anchors.fill: parent
    radius: parent ? parent.radius : 0

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onClicked: mask.clicked()
        onWheel: wheel.accepted = true
    }
}
