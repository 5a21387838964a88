import QtQuick 2.15
import "qrc:/Controls/BatteryLevel.js" as BatteryLevel

// The tray icon's menu: the connected devices (type, name, connection,
// battery, current configuration and the switch that puts the device's
// battery into the tray icon) between the actions open, reset window size,
// minimise and quit.
Item {
    id: root

    readonly property real s: window.scale
    readonly property var theme: themeLoader.item
    readonly property string faceName: fontLoader.item ? fontLoader.item.oppoSansM.name : ""
    readonly property int advertisementType: 99
    property int devices: 0
    readonly property int buttons: window.isUserControlScale ? 4 : 3

    width: 196 * s
    height: 32 * s + devices * 100 * s + (buttons - 1) * 32 * s + (devices + buttons - 1) * 6 * s + 12 * s

    Loader {
        id: themeLoader
        source: "qrc:/Theme/" + (manager.currentTheme.length > 0 ? manager.currentTheme : "LightTheme.qml")
    }

    Loader {
        id: fontLoader
        source: "qrc:/FontManager.qml"
    }

    function countDevices() {
        var model = device_list_HL.deviceModel
        var found = 0
        for (var i = 0; model && i < model.count; ++i) {
            if (model.get(i).deviceType !== advertisementType)
                ++found
        }
        return found
    }

    function addAction(buttonIndex, text) {
        trayMenuModel.addItem("0", buttonIndex, "", text, "", "", 0, "", false)
    }

    function buildRows() {
        device_list_HL.initCurConfig()
        fillRows()
    }

    function fillRows() {
        trayMenuModel.clear()
        addAction(0, qsTr("Open Orvel"))
        manager.updateDeviceList()
        if (window.isUserControlScale)
            addAction(1, qsTr("Reset window size"))
        addAction(2, qsTr("Minimized"))
        addAction(3, qsTr("Quit"))
        devices = countDevices()
    }

    Component.onCompleted: buildRows()

    Connections {
        target: device_list_HL.deviceModel
        function onRowsInserted() { root.rebuild() }
        function onRowsRemoved() { root.rebuild() }
        // The configuration names come once the worker has read them.
        function onDataChanged() { root.fillRows() }
    }

    function rebuild() {
        content.visible = false
        buildRows()
        content.visible = true
    }

    Rectangle {
        anchors.fill: parent
        radius: 10 * root.s
        color: root.theme ? root.theme.color7 : "transparent"
        border.width: 1
        border.color: root.theme ? root.theme.color6 : "transparent"
    }

    ListView {
        id: content
        objectName: "menuList"
        anchors.fill: parent
        anchors.margins: 6 * root.s
        spacing: 6 * root.s
        interactive: false
        model: trayMenuModel
        delegate: Item {
            id: rowItem

            required property int index
            required property string group
            required property int buttonIndex
            required property string type_image
            required property string name
            required property string battery
            required property string connect_type
            required property int batteryStatus
            required property string curConfigName
            required property bool isActive
            readonly property bool isDevice: group === "1"
            // "Reset window size" is listed only with a hand-chosen scale.
            readonly property bool hidden: !isDevice && buttonIndex === 1 && !window.isUserControlScale

            width: content.width
            height: hidden ? 0 : (isDevice ? 100 : 32) * root.s
            visible: !hidden

            Loader {
                anchors.fill: parent
                sourceComponent: rowItem.isDevice ? devicePanel : actionButton
            }

            Component {
                id: actionButton
                ActionButton {
                    row: rowItem
                }
            }

            Component {
                id: devicePanel
                DevicePanel {
                    row: rowItem
                }
            }
        }
    }

    component ActionButton: Rectangle {
        id: button

        required property Item row

        radius: 8 * root.s
        color: !root.theme ? "transparent"
                           : area.pressed ? root.theme.themeOneColor
                                          : area.containsMouse ? root.theme.themeOneColor8 : root.theme.color7

        Text {
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.leftMargin: 12 * root.s
            anchors.right: parent.right
            anchors.rightMargin: 12 * root.s
            anchors.verticalCenter: parent.verticalCenter
            text: button.row.name
            elide: Text.ElideRight
            color: root.theme ? root.theme.color1 : "black"
            font.family: root.faceName
            font.pixelSize: 14 * root.s
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: manager.itemClicked(button.row.buttonIndex)
        }
    }

    component DevicePanel: Rectangle {
        id: panel

        required property Item row

        // What the row's connection picture shows.
        readonly property string link: /image_wired_/.test(panel.row.connect_type) ? "wired"
                                     : /image_ble_/.test(panel.row.connect_type) ? "ble" : "wireless"
        readonly property bool showsLevel: link !== "wired" && panel.row.batteryStatus === 1

        radius: 8 * root.s
        color: root.theme ? root.theme.backgroundColor : "transparent"

        function batteryPicture() {
            if (link === "wired" || panel.row.batteryStatus > 1)
                return root.theme ? root.theme.chargeBattery_image : ""
            return BatteryLevel.picture(panel.row.battery)
        }

        Row {
            id: nameRow
            x: 10 * root.s
            y: 10 * root.s
            spacing: 8 * root.s

            Image {
                width: 24 * root.s
                height: 24 * root.s
                sourceSize: Qt.size(width, height)
                source: panel.row.type_image
            }

            Text {
                textFormat: Text.PlainText
                width: 120 * root.s
                anchors.verticalCenter: parent.verticalCenter
                text: window.getProductName(panel.row.name)
                elide: Text.ElideRight
                color: root.theme ? root.theme.color1 : "black"
                font.family: root.faceName
                font.pixelSize: 14 * root.s
            }
        }

        Row {
            id: stateRow
            x: 10 * root.s
            anchors.top: nameRow.bottom
            anchors.topMargin: 8 * root.s

            Image {
                width: 24 * root.s
                height: 24 * root.s
                sourceSize: Qt.size(width, height)
                source: panel.row.connect_type
            }

            Text {
                id: batteryText
                textFormat: Text.PlainText
                visible: panel.showsLevel
                width: 40 * root.s
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                rightPadding: 4 * root.s
                text: panel.row.battery
                color: root.theme ? root.theme.color3 : "black"
                font.family: root.faceName
                font.pixelSize: 12 * root.s
            }

            Image {
                width: 27 * root.s
                height: 18 * root.s
                anchors.verticalCenter: parent.verticalCenter
                sourceSize: Qt.size(width, height)
                source: panel.batteryPicture()
            }

            Item {
                width: (60 - (batteryText.visible ? 45 : 0)) * root.s
                height: 1
            }

            Rectangle {
                objectName: "powerSwitch"
                width: 36 * root.s
                height: 15 * root.s
                anchors.verticalCenter: parent.verticalCenter
                radius: height / 2
                color: !root.theme ? "transparent" : panel.row.isActive ? root.theme.accent1 : root.theme.neutral7

                Rectangle {
                    width: parent.height - 4 * root.s
                    height: width
                    radius: width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    x: panel.row.isActive ? parent.width - width - 2 * root.s : 2 * root.s
                    color: "white"
                }

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4 * root.s
                    onClicked: manager.choicePowerSwitich(panel.row.index, !panel.row.isActive)
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            x: 10 * root.s
            anchors.top: stateRow.bottom
            anchors.topMargin: 8 * root.s
            width: 140 * root.s
            text: panel.row.curConfigName
            elide: Text.ElideRight
            color: root.theme ? root.theme.color2 : "black"
            font.family: root.faceName
            font.pixelSize: 12 * root.s
        }
    }
}
