import "qrc:/Controls"
import QtQuick 2.15

// A picture button of the title bar: its picture follows the pointer
// (normal, hover, pressed) and its tool tip shows after a short rest. A
// checked button keeps its pressed picture.
Item {
    id: button

    property string normalSource
    property string hoverSource
    property string pressedSource
    property string toolTipText
    property bool checked: false
    property real scaleFactor: Skin.scale

    signal clicked()

    width: 24 * scaleFactor
    height: 24 * scaleFactor

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(width, height)
        source: area.pressed || button.checked ? button.pressedSource
                                               : area.containsMouse ? button.hoverSource : button.normalSource
    }

    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -6 * button.scaleFactor
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    HoverToolTip {
        shown: area.containsMouse && button.toolTipText.length > 0
        text: button.toolTipText
        delay: 600
    }
}
