import "qrc:/Controls"
import "../../Mouse/Performance/Controls"
import "../../Mouse/Setting/Controls"
import QtQuick 2.15

// The USB report rate of the keyboard, one button per rate.
PanelCard {
    id: panel

    property QtObject manager: null
    readonly property var rates: [125, 250, 500, 1000]

    title: qsTr("USB report")

    ShownValues {
        manager: panel.manager
        noteName: "usbReportNote"

        Row {
            spacing: 10 * panel.s

            Repeater {
                model: panel.rates

                Rectangle {
                    id: rate
                    objectName: "usbReport" + index
                    readonly property bool selected: panel.manager !== null && panel.manager.usbReport === index
                    width: 96 * panel.s
                    height: 36 * panel.s
                    radius: height / 2
                    color: selected ? Skin.current.auxiliaryColor : hover.containsMouse ? Skin.current.themeOneColor9
                                                                                       : Skin.current.color6

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: modelData + "HZ"
                        color: rate.selected ? "#FFFFFF" : Skin.current.color1
                        font.family: Skin.medium
                        font.pixelSize: 14 * panel.s
                    }

                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: panel.manager.setUsbRp(index)
                    }
                }
            }
        }
    }
}
