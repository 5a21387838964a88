import "qrc:/Controls"
import QtQuick 2.15

// One choice out of a few, as a row of buttons: each option is
// {label, value} with an optional detail line and enabled flag. A click on
// another usable option reports its value; the row shows what current holds.
Flow {
    id: row

    property var options: []
    property int current: -1
    readonly property real s: Skin.scale

    signal chosen(int value)

    width: parent ? parent.width : 0
    spacing: 8 * s

    Repeater {
        model: row.options

        Rectangle {
            id: option
            objectName: row.objectName + "Option" + modelData.value
            readonly property bool selected: modelData.value === row.current
            readonly property bool usable: modelData.enabled !== false
            readonly property string detail: modelData.detail || ""

            width: Math.max(104 * row.s, Math.max(label.implicitWidth, more.implicitWidth) + 32 * row.s)
            height: (detail === "" ? 40 : 54) * row.s
            radius: 8 * row.s
            color: selected ? Skin.current.auxiliaryColor : hover.containsMouse && usable ? Skin.current.themeOneColor9
                                                                                          : Skin.current.color6
            // The current option is drawn as chosen even where it does not
            // suit the other settings (a sensor mode at another report rate).
            opacity: usable || selected ? 1 : 0.4

            Column {
                anchors.centerIn: parent
                spacing: 2 * row.s

                Text {
                    id: label
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: modelData.label
                    color: option.selected ? "#FFFFFF" : Skin.current.color1
                    font.family: Skin.medium
                    font.pixelSize: 14 * row.s
                }

                Text {
                    id: more
                    visible: option.detail !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: option.detail
                    color: option.selected ? "#DDE6FF" : Skin.current.color5
                    font.family: Skin.regular
                    font.pixelSize: 11 * row.s
                }
            }

            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
                enabled: option.usable
                cursorShape: option.usable ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: {
                    if (!option.selected)
                        row.chosen(modelData.value)
                }
            }
        }
    }
}
