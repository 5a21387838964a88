import "qrc:/Controls"
import QtQuick 2.15

// The mouse from above, each button that carries a DPI function labelled
// with it. Label positions come from the device profile in the picture's
// own frame; a label lies left of its point or right of it.
Item {
    id: picture

    property var keys: null
    property bool dark: false
    readonly property real s: Skin.scale
    // The frame the positions are given in.
    readonly property size frame: Qt.size(220, 200)
    readonly property real zoom: Math.min(width / (frame.width + 160), height / frame.height) * 0.9

    Image {
        id: mouse
        objectName: "dpiMousePicture"
        anchors.centerIn: parent
        width: picture.frame.width * picture.zoom
        height: picture.frame.height * picture.zoom
        sourceSize: Qt.size(width * 2, height * 2)
        source: "qrc:/Image/Mouse/mouse_top_" + (picture.dark ? "dark" : "day") + ".svg"
    }

    Repeater {
        model: picture.keys

        Rectangle {
            objectName: "dpiKeyLabel"
            visible: model.type === 50
            x: mouse.x + model.x * picture.zoom - (model.alignLeft ? width : 0)
            y: mouse.y + model.y * picture.zoom - height / 2
            width: name.implicitWidth + 20 * picture.s
            height: 26 * picture.s
            radius: height / 2
            color: Skin.current.accent1

            Text {
                id: name
                anchors.centerIn: parent
                text: model.remapName
                color: Skin.current.universalWhite
                font.family: Skin.medium
                font.pixelSize: 12 * picture.s
            }
        }
    }
}
