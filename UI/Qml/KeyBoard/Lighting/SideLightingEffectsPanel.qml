import "qrc:/Controls"
import "qrc:/Mouse/Setting/Controls"
import QtQuick 2.15

// The side lights: their modes, three a row, the current one checked, and
// the switch that turns them off. The switch shows what the keyboard
// reports; pressing it only asks.
Item {
    id: panel

    property var manager: null
    readonly property real s: Skin.scale
    readonly property string themeSuffix: Skin.dark ? "dark" : "day"

    implicitHeight: title.height + grid.height + closeRow.height + 32 * s

    Text {
        id: title
        textFormat: Text.PlainText
        text: qsTr("Lighting Effects")
        color: Skin.current.color1
        font.family: Skin.bold
        font.pixelSize: 16 * panel.s
    }

    GridView {
        id: grid
        objectName: "sideLightModeView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.topMargin: 12 * panel.s
        height: cellHeight * 2
        cellWidth: width / 3
        cellHeight: 48 * panel.s
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        model: panel.manager ? panel.manager.sideLightModeModel : null

        delegate: Item {
            id: cell
            objectName: "sideLightMode" + index
            readonly property bool current: panel.manager !== null && panel.manager.index === index
            readonly property string modeName: model.name
            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                anchors.fill: parent
                anchors.margins: 4 * panel.s
                radius: 8 * panel.s
                color: cell.current ? Skin.current.auxiliaryColor : Skin.current.color6

                Row {
                    anchors.centerIn: parent
                    spacing: 6 * panel.s

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * panel.s
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: "qrc:/Image/Function/Lighting/dynamic" + (cell.current ? "_checked_" : "_normal_")
                                + panel.themeSuffix + ".svg"
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: qsTranslate("DeviceProfileTexts", cell.modeName)
                        elide: Text.ElideRight
                        width: Math.min(implicitWidth, grid.cellWidth - 48 * panel.s)
                        color: cell.current ? Skin.current.universalWhite : Skin.current.color2
                        font.family: Skin.medium
                        font.pixelSize: 13 * panel.s
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    panel.manager.setSideCurrentLightMode(index)
                    device_manager_HL.clearSelectedKey()
                }
            }
        }
    }

    Row {
        id: closeRow
        anchors.top: grid.bottom
        anchors.topMargin: 16 * panel.s
        spacing: 12 * panel.s

        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTr("Close")
            color: Skin.current.color2
            font.family: Skin.medium
            font.pixelSize: 14 * panel.s
        }

        // On while the lights are off: pressing it asks for the other state.
        ToggleSwitch {
            objectName: "sideLightClose"
            anchors.verticalCenter: parent.verticalCenter
            on: panel.manager !== null && panel.manager.sideLight === 0
            onSwitched: panel.manager.setSideLightSwitch(on ? 1 : 0)
        }
    }
}
