import "qrc:/Controls"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A slider in the program's look, across or upright, with the value's text
// beside its handle.
T.Slider {
    id: slider

    property string shown: ""
    readonly property real s: Skin.scale
    readonly property bool upright: orientation === Qt.Vertical

    snapMode: T.Slider.SnapAlways
    implicitWidth: upright ? 48 * s : 240 * s
    implicitHeight: upright ? 180 * s : 44 * s
    topPadding: upright ? 8 * s : 20 * s
    bottomPadding: 8 * s

    background: Rectangle {
        x: slider.leftPadding + (slider.upright ? slider.availableWidth / 2 - width / 2 : 0)
        y: slider.topPadding + (slider.upright ? 0 : slider.availableHeight / 2 - height / 2)
        width: slider.upright ? 4 * slider.s : slider.availableWidth
        height: slider.upright ? slider.availableHeight : 4 * slider.s
        radius: 2 * slider.s
        color: Skin.current.color6

        Rectangle {
            y: slider.upright ? slider.visualPosition * parent.height : 0
            width: slider.upright ? parent.width : slider.visualPosition * parent.width
            height: slider.upright ? parent.height - y : parent.height
            radius: parent.radius
            color: Skin.current.auxiliaryColor
        }
    }

    handle: Rectangle {
        x: slider.leftPadding + (slider.upright ? slider.availableWidth / 2 - width / 2
                                                : slider.visualPosition * (slider.availableWidth - width))
        y: slider.topPadding + (slider.upright ? slider.visualPosition * (slider.availableHeight - height)
                                               : slider.availableHeight / 2 - height / 2)
        width: 16 * slider.s
        height: width
        radius: width / 2
        color: "#FFFFFF"
        border.width: 3 * slider.s
        border.color: Skin.current.auxiliaryColor

        Text {
            objectName: slider.objectName + "Value"
            visible: slider.shown !== ""
            anchors.bottom: slider.upright ? undefined : parent.top
            anchors.bottomMargin: 4 * slider.s
            anchors.horizontalCenter: slider.upright ? undefined : parent.horizontalCenter
            anchors.left: slider.upright ? parent.right : undefined
            anchors.leftMargin: 8 * slider.s
            anchors.verticalCenter: slider.upright ? parent.verticalCenter : undefined
            textFormat: Text.PlainText
            text: slider.shown
            color: Skin.current.color1
            font.family: Skin.medium
            font.pixelSize: 12 * slider.s
        }
    }
}
