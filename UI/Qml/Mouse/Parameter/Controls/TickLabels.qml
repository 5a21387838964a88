import "qrc:/Controls"
import QtQuick 2.15

// Clickable labels under a slider, each at its value's place along it.
Item {
    id: ticks

    // The values labelled, and where each lies (0 to 1) along the slider.
    property var values: []
    property var placeOf: function(value) { return 0 }
    property string suffix: ""
    readonly property real s: Skin.scale

    signal picked(var value)

    height: 20 * s

    Repeater {
        model: ticks.values

        Text {
            objectName: ticks.objectName + modelData
            x: ticks.placeOf(modelData) * ticks.width - width / 2
            textFormat: Text.PlainText
            text: modelData + ticks.suffix
            color: pick.containsMouse ? Skin.current.auxiliaryColor : Skin.current.color5
            font.family: Skin.regular
            font.pixelSize: 11 * ticks.s

            MouseArea {
                id: pick
                anchors.fill: parent
                anchors.margins: -4 * ticks.s
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: ticks.picked(modelData)
            }
        }
    }
}
