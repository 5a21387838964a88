import "qrc:/Controls"
import "../Performance/Controls"
import QtQuick 2.15

// The host's scrolling: by a number of lines per step, set on the counter
// while that mode is chosen.
PanelCard {
    id: panel

    property QtObject manager: null
    readonly property bool byLines: manager ? manager.wheelScrollType === 0 : false

    title: qsTr("mac scroll speed setting")

    Rectangle {
        objectName: "scrollByLines"
        width: parent.width
        height: option.height + 24 * panel.s
        radius: 8 * panel.s
        color: Skin.current.color6
        border.width: panel.byLines ? 2 * panel.s : 0
        border.color: Skin.current.auxiliaryColor

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (!panel.byLines)
                    panel.manager.setWheelScrollType(0)
            }
        }

        Row {
            id: option
            x: 16 * panel.s
            y: 12 * panel.s
            width: parent.width - 32 * panel.s
            spacing: 16 * panel.s

            Column {
                width: parent.width - lines.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2 * panel.s

                Text {
                    textFormat: Text.PlainText
                    text: qsTr("Scroll the entire line")
                    color: Skin.current.color1
                    font.family: Skin.medium
                    font.pixelSize: 14 * panel.s
                }

                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: qsTr("Change by the set number of rows per scroll")
                    color: Skin.current.color5
                    font.family: Skin.regular
                    font.pixelSize: 12 * panel.s
                }
            }

            AddReduceButton {
                id: lines
                objectName: "scrollLines"
                anchors.verticalCenter: parent.verticalCenter
                enabled: panel.byLines
                value: panel.manager ? panel.manager.wheelScrollLine : 0
                from: 0
                to: 5
                fieldFrom: 0
                fieldTo: 100
                onRequested: panel.manager.setWheelScrollLine(wanted)
            }
        }
    }
}
