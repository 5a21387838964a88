import "qrc:/Controls"
import QtQuick 2.15

// Covers a pair's settings while no pair is on, taking every click.
Rectangle {
    color: Skin.current.color7
    opacity: 0.6

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }
}
