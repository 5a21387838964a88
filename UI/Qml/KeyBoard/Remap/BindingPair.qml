import "qrc:/Controls"
import "../../Mouse/Setting/Controls"
import QtQuick 2.15

// Two keys bound as a pair, shown as their letters, with the pair's switch.
Row {
    id: pair

    property string first: ""
    property string second: ""
    property bool on: false
    readonly property real s: Skin.scale

    signal switched(bool wanted)

    spacing: 12 * s

    Repeater {
        model: [pair.first, pair.second]

        Rectangle {
            width: 40 * pair.s
            height: width
            radius: 6 * pair.s
            color: pair.on ? Skin.current.themeOneColor9 : Skin.current.color6
            border.width: 1
            border.color: pair.on ? Skin.current.auxiliaryColor : Skin.current.color5

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: modelData
                color: pair.on ? Skin.current.auxiliaryColor : Skin.current.color2
                font.family: Skin.bold
                font.pixelSize: 16 * pair.s
            }
        }
    }

    ToggleSwitch {
        objectName: pair.objectName + "Switch"
        anchors.verticalCenter: parent.verticalCenter
        on: pair.on
        onSwitched: pair.switched(wanted)
    }
}
