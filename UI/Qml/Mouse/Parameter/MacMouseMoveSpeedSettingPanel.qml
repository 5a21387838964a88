import "qrc:/Controls"
import "../Performance/Controls"
import "Controls"
import QtQuick 2.15

// The host's pointer speed, 1 to 20. It follows what the host took: a
// refused change springs back.
PanelCard {
    id: panel

    property QtObject manager: null
    // The same control in the older series' size.
    property bool compact: false
    readonly property int speed: manager ? manager.mouseSpeed : 1

    title: qsTr("mac mousemove speed setting")

    Column {
        width: panel.compact ? Math.min(parent.width, 480 * panel.s) : parent.width

        ParameterSlider {
            id: speedSlider
            objectName: "mouseSpeedSlider"
            width: parent.width
            from: 1
            to: 20
            stepSize: 1
            value: panel.speed
            shown: String(Math.round(value))
            onPressedChanged: {
                if (!pressed)
                    panel.manager.setMouseSpeed(Math.round(value))
            }
        }

        TickLabels {
            objectName: "mouseSpeedMark"
            width: speedSlider.availableWidth
            x: speedSlider.leftPadding
            values: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20]
            placeOf: function(value) { return (value - 1) / 19 }
            onPicked: panel.manager.setMouseSpeed(value)
        }
    }
}
