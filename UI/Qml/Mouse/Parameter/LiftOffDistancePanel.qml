import "qrc:/Controls"
import "../Performance/Controls"
import "Controls"
import QtQuick 2.15

// The lift-off distance: an upright slider over the heights the mouse
// offers, in steps of 0.1 mm, and buttons that step it.
PanelCard {
    id: panel

    property QtObject manager: null
    readonly property var heights: manager ? manager.silentHeightList : []
    readonly property real smallest: heights.length > 0 ? heights[0] : 0
    readonly property real largest: heights.length > 0 ? heights[heights.length - 1] : 0
    readonly property int position: manager ? manager.silentHeight : -1
    // A level the mouse holds beyond its heights shows as unset, as the
    // overview shows it, on the lowest height.
    readonly property bool known: position >= 0 && position < heights.length
    readonly property real chosenHeight: known ? heights[position] : smallest

    function write(value) {
        manager.wirteSlientHeight(Math.round(value * 10) / 10)
        heightSlider.value = Qt.binding(function() { return heightSlider.held })
    }

    title: qsTr("Lift-off distance(mm)")

    Row {
        spacing: 24 * panel.s
        enabled: panel.heights.length > 1
        opacity: enabled ? 1 : 0.4

        Column {
            spacing: 4 * panel.s

            Text {
                textFormat: Text.PlainText
                text: panel.largest.toFixed(1)
                color: Skin.current.color5
                font.family: Skin.regular
                font.pixelSize: 11 * panel.s
            }

            ParameterSlider {
                id: heightSlider
                objectName: "liftOffSlider"
                orientation: Qt.Vertical
                from: panel.smallest
                to: panel.largest
                stepSize: 0.1
                // The slider bounds a value by the range it has at that
                // moment, and new heights move the range and the chosen
                // height in no fixed order: the value is taken again
                // whenever the range moves.
                readonly property real held: Math.min(Math.max(panel.chosenHeight, from), to)
                value: held
                shown: panel.known || pressed ? value.toFixed(1) : "\u2013"
                onPressedChanged: {
                    if (!pressed)
                        panel.write(value)
                }
            }

            Text {
                textFormat: Text.PlainText
                text: panel.smallest.toFixed(1)
                color: Skin.current.color5
                font.family: Skin.regular
                font.pixelSize: 11 * panel.s
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8 * panel.s

            StepButton {
                objectName: "liftOffPlus"
                text: "+"
                enabled: panel.chosenHeight < panel.largest
                onClicked: panel.write(Math.min(panel.chosenHeight + 0.1, panel.largest))
            }

            StepButton {
                objectName: "liftOffMinus"
                text: "-"
                enabled: panel.chosenHeight > panel.smallest
                onClicked: panel.write(Math.max(panel.chosenHeight - 0.1, panel.smallest))
            }
        }
    }
}
