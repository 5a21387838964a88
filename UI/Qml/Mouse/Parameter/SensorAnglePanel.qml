import "qrc:/Controls"
import "../Performance/Controls"
import "Controls"
import QtQuick 2.15

// The sensor's angle, -30 to 30 degrees: dragged, or stepped by one.
PanelCard {
    id: panel

    property QtObject manager: null
    readonly property int angle: manager ? manager.sensorAngle : 0
    readonly property int lowest: -30
    readonly property int highest: 30

    function write(value) {
        manager.setSensorAngle(Math.max(lowest, Math.min(highest, Math.round(value))))
        angleSlider.value = Qt.binding(function() { return panel.angle })
    }

    title: qsTr("Sensor angle")

    Row {
        width: parent.width
        spacing: 12 * panel.s

        StepButton {
            objectName: "sensorAngleMinus"
            anchors.verticalCenter: parent.verticalCenter
            text: "-"
            enabled: panel.angle > panel.lowest
            onClicked: panel.write(panel.angle - 1)
        }

        Column {
            width: parent.width - 2 * (32 + 12) * panel.s

            ParameterSlider {
                id: angleSlider
                objectName: "sensorAngleSlider"
                width: parent.width
                from: panel.lowest
                to: panel.highest
                stepSize: 1
                value: panel.angle
                shown: Math.round(value) + "°"
                onPressedChanged: {
                    if (!pressed)
                        panel.write(value)
                }
            }

            TickLabels {
                objectName: "sensorAngleMark"
                width: angleSlider.availableWidth
                x: angleSlider.leftPadding
                values: [-30, -15, 0, 15, 30]
                suffix: "°"
                placeOf: function(value) { return (value - panel.lowest) / (panel.highest - panel.lowest) }
                onPicked: panel.write(value)
            }
        }

        StepButton {
            objectName: "sensorAnglePlus"
            anchors.verticalCenter: parent.verticalCenter
            text: "+"
            enabled: panel.angle < panel.highest
            onClicked: panel.write(panel.angle + 1)
        }
    }
}
