import QtQuick 2.15
import QtQuick.Controls 2.15

// A picture button of the title bar: its picture follows the pointer
// (normal, hover, pressed) and its tool tip shows after a short rest.
Item {
    id: button

    property string normalSource
    property string hoverSource
    property string pressedSource
    property string toolTipText
    property real scaleFactor: 1

    signal clicked()

    width: 24 * scaleFactor
    height: 24 * scaleFactor

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(width, height)
        source: area.pressed ? button.pressedSource
                             : area.containsMouse ? button.hoverSource : button.normalSource
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    ToolTip.visible: area.containsMouse && toolTipText.length > 0
    ToolTip.delay: 600
    ToolTip.text: toolTipText
}
