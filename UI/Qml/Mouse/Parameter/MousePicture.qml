import "qrc:/Controls"
import QtQuick 2.15

// The mouse in its product colour (1-based), or in its first colour where
// the colour has no picture of its own.
Rectangle {
    id: card

    property string deviceName: ""
    property int colour: 0
    readonly property real s: Skin.scale
    readonly property string base: "qrc:/Image/Device/" + device_list_HL.getDeviceImg(deviceName)
    readonly property string coloured: colour > 1 ? base + "_" + (colour - 1) + ".png" : base + ".png"

    width: parent ? parent.width : 0
    height: 200 * s
    radius: 12 * s
    color: Skin.current.color7

    Image {
        anchors.centerIn: parent
        width: 260 * card.s
        height: 180 * card.s
        fillMode: Image.PreserveAspectFit
        smooth: true
        source: card.deviceName === "" ? ""
              : window.resourceExists(card.coloured) ? card.coloured
              : window.resourceExists(card.base + ".png") ? card.base + ".png" : ""
    }
}
