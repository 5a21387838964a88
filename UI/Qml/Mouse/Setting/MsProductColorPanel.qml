import "qrc:/Controls"
import "../Performance/Controls"
import QtQuick 2.15

// The colour edition of the mouse, which the other mouse pages picture:
// one button per colour of the model.
PanelCard {
    id: panel

    property QtObject manager: null
    readonly property int colours: choices.count

    title: qsTr("Product color display")

    Flow {
        width: parent.width
        spacing: 10 * panel.s

        Repeater {
            id: choices
            model: panel.manager ? panel.manager.productColorModel : null

            Rectangle {
                id: choice
                objectName: "productColor" + index
                readonly property bool selected: index + 1 === panel.manager.prodColorType

                width: Math.max(96 * panel.s, label.implicitWidth + tick.width + 40 * panel.s)
                height: 36 * panel.s
                radius: height / 2
                color: selected || hover.containsMouse ? model.rectColor : Skin.current.color6
                border.width: 1
                border.color: selected ? Skin.current.auxiliaryColor : Skin.current.color6

                Row {
                    anchors.centerIn: parent
                    spacing: 6 * panel.s

                    Text {
                        id: tick
                        visible: choice.selected
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u2713"
                        color: label.color
                        font.pixelSize: 14 * panel.s
                    }

                    Text {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: qsTranslate("DeviceProfileTexts", model.colorName)
                        color: choice.selected && !hover.containsMouse ? model.textColor : Skin.current.color1
                        font.family: Skin.medium
                        font.pixelSize: 14 * panel.s
                    }
                }

                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.manager.writeProdColorType(index + 1)
                }
            }
        }
    }
}
