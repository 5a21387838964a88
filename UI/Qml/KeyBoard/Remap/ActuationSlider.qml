import "qrc:/Controls"
import "../../Mouse/Parameter/Controls"
import QtQuick 2.15

// The actuation point of a key pair as a level of 0 to 255 over the key's
// travel; only levels 22 to 204 can be chosen, the ends are drawn grey.
Column {
    id: row

    property int level: 36
    // Full travel, in hundredths of a millimetre.
    property int travel: 350
    readonly property int lowest: 22
    readonly property int highest: 204
    readonly property real s: Skin.scale

    // The level chosen and its height in hundredths of a millimetre.
    signal moved(int level, int actuation)

    function millimetres(level) {
        return level / 255 * (Math.round(travel) / 100)
    }

    spacing: 2 * s

    Text {
        textFormat: Text.PlainText
        text: qsTr("Actuation point settings")
        color: Skin.current.color2
        font.family: Skin.medium
        font.pixelSize: 14 * row.s
    }

    Item {
        width: 360 * row.s
        height: slider.height

        ParameterSlider {
            id: slider
            objectName: row.objectName + "Slider"
            width: parent.width
            from: 0
            to: 255
            stepSize: 1
            value: row.level
            shown: row.level + "(≈" + row.millimetres(row.level).toFixed(2) + "mm)"
            onMoved: {
                const level = Math.max(row.lowest, Math.min(row.highest, Math.round(value)))
                row.moved(level, Math.round(row.millimetres(level) * 100))
                value = Qt.binding(function() { return row.level })
            }
        }

        // The levels that cannot be chosen.
        Repeater {
            model: [[0, row.lowest], [row.highest, 255]]

            Rectangle {
                x: slider.leftPadding + modelData[0] / 255 * slider.availableWidth
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: (modelData[1] - modelData[0]) / 255 * slider.availableWidth
                height: 4 * row.s
                color: Skin.current.color5
            }
        }
    }

    Row {
        width: 360 * row.s

        Text {
            width: parent.width / 2
            textFormat: Text.PlainText
            text: "0"
            color: Skin.current.color4
            font.family: Skin.regular
            font.pixelSize: 12 * row.s
        }

        Text {
            width: parent.width / 2
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: "255"
            color: Skin.current.color4
            font.family: Skin.regular
            font.pixelSize: 12 * row.s
        }
    }
}
