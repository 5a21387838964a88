import QtQuick 2.15

// A dimming layer over the whole window body behind an overlay or a
// dialog. It takes every click; what a click closes is up to the window.
Rectangle {
    id: mask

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
