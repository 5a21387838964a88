import "qrc:/Controls"
import "../../Mouse/Parameter/Controls"
import QtQuick 2.15

// The long-press time of the MT and TGL editors, 10 to 2000 ms, as wide as
// the editor gives it.
Column {
    id: row

    property int interval: 1000
    readonly property real s: Skin.scale

    signal moved(int interval)

    width: 320 * s
    spacing: 4 * s

    Text {
        textFormat: Text.PlainText
        text: qsTr("Long press duration")
        color: Skin.current.color2
        font.family: Skin.medium
        font.pixelSize: 14 * row.s
    }

    ParameterSlider {
        objectName: row.objectName + "Slider"
        width: row.width
        from: 10
        to: 2000
        stepSize: 1
        value: row.interval
        shown: row.interval + "ms"
        onMoved: row.moved(Math.round(value))
    }
}
