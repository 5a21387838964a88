import "qrc:/Controls"
import "qrc:/Mouse/Parameter/Controls"
import "LightingColor.js" as LightingColor
import QtQuick 2.15

// A slider of the edited light: its brightness (0-100 %) or its speed
// (50-100). Moving it to a new value sets the property and saves the light
// of the panel's tab.
Item {
    id: panel

    property var manager: null
    // "plain" (the main modes), "side" or "indicator".
    property string panelMode: "plain"
    property bool speed: false
    readonly property real s: Skin.scale
    readonly property int value: manager ? (speed ? manager.speed : manager.brightness) : 0

    implicitWidth: 300 * s
    implicitHeight: title.height + slider.height + 8 * s

    Text {
        id: title
        textFormat: Text.PlainText
        text: panel.speed ? qsTr("Light Speed") : qsTr("Light Brightness")
        color: Skin.current.color1
        font.family: Skin.bold
        font.pixelSize: 14 * panel.s
    }

    ParameterSlider {
        id: slider
        objectName: panel.objectName + "Slider"
        anchors.top: title.bottom
        anchors.topMargin: 8 * panel.s
        width: parent.width
        from: panel.speed ? 50 : 0
        to: 100
        stepSize: 1
        value: panel.value
        shown: panel.speed ? String(Math.round(value)) : Math.round(value) + "%"
        onMoved: {
            var wanted = Math.round(value)
            if (!panel.manager || wanted === panel.value)
                return
            if (panel.speed)
                panel.manager.setSpeed(wanted)
            else
                panel.manager.setBrightness(wanted)
            LightingColor.save(panel.manager, panel.panelMode)
        }
    }
}
