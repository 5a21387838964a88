import "qrc:/Configure"
import "qrc:/Controls"
import QtQuick 2.15

// The configurations page ("My profile") over the main window: the devices
// that keep configurations as tabs, and the chosen device's on-board
// configurations as tiles. A click makes a configuration default and
// current; tiles after the first configuration can be renamed and deleted.
// A configuration being added shows at once, marked as such, and takes no
// clicks until the device has answered.
// The main window opens the dialogs this page asks for.
Item {
    id: page
    objectName: "userConfigure"

    readonly property real s: Skin.scale
    readonly property bool dark: Skin.themeName === "DarkTheme.qml"
    readonly property int tilesPerLine: 8
    // The first row that may be renamed or deleted: the add tile and
    // configuration 0 come before it.
    readonly property int firstEditableRow: 2
    // As in the macOS build, the application bindings stay in their file
    // and no row shows them; a test may show the row.
    property bool applicationsShown: false
    // A configuration held on its tile and released outside it binds to the
    // next application tile the pointer enters.
    property int configId: -1
    property string configName: ""
    property bool inButton: false
    // Why the cloud buttons are off for this device; empty when they may be
    // used once signed in.
    readonly property string cloudBlock: configure_Manager.connectType === "ble"
                                         ? qsTr("Bluetooth mode does not support this feature")
                                         : configure_Manager.cloudWiredOnly && configure_Manager.connectType !== "wired"
                                           ? qsTr("The device supports this feature in wired mode only") : ""
    readonly property bool cloudEnabled: window.loginSuccess && cloudBlock === ""

    signal addConfigure()
    // The name of the configuration to rename.
    signal renameConfigure(string name)
    signal deleteKeyboardConfigure(int index)
    signal uploadConfigure()
    signal downloadConfigure()
    signal deleteGameAppConfirm(int index)
    signal detailsBtnClicked()
    // The application picker; nothing offers applications yet.
    signal addGame()

    function imageOf(name) {
        return "qrc:/Image/Configure/" + name + (dark ? "_dark.svg" : "_day.svg")
    }

    function selectDevice(index) {
        configure_Manager.currentDeviceID = index
        configure_Manager.initDevice(device_list_HL.deviceModel.get(index))
    }

    function addApp() {
        configure_Manager.addGameAppFromFile()
    }

    function bindToApplication(row) {
        if (!page.inButton)
            return
        page.inButton = false
        configure_Manager.updateGameAppConfigure(row, page.configId, page.configName)
    }

    function addTileClicked() {
        if (configure_Manager.getMaxConfigure())
            page.addConfigure()
    }

    Connections {
        target: configure_Manager
        function onCurrentDeviceDisconnected() {
            if (deviceConfigModel)
                deviceConfigModel.clear()
        }
    }

    Rectangle {
        id: panel
        objectName: "configurePanel"
        anchors.centerIn: parent
        width: page.tilesPerLine * grid.cellWidth + 64 * page.s
        height: content.height + 64 * page.s
        radius: 16 * page.s
        color: Skin.current.color7
        border.width: 1
        border.color: Skin.current.color6

        // Clicks on the panel stay with the panel.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Column {
            id: content
            x: 32 * page.s
            y: 32 * page.s
            width: panel.width - 64 * page.s
            spacing: 20 * page.s

            Text {
                objectName: "configureTitle"
                textFormat: Text.PlainText
                text: qsTr("My profile")
                color: Skin.current.color1
                font.family: Skin.bold
                font.pixelSize: 20 * page.s
            }

            Row {
                objectName: "deviceTabs"
                spacing: 8 * page.s

                Repeater {
                    model: device_list_HL.deviceModel

                    Rectangle {
                        id: tab
                        readonly property var row: device_list_HL.deviceModel.get(index)
                        readonly property bool current: index === configure_Manager.currentDeviceID

                        objectName: "deviceTab" + index
                        visible: row.deviceType !== 99 && row.deviceType !== 3
                        width: visible ? label.implicitWidth + 32 * page.s : 0
                        height: 32 * page.s
                        radius: height / 2
                        color: current ? Skin.current.accent1 : Skin.current.backgroundColor

                        Text {
                            id: label
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: window.getProductName(tab.row.deviceName || "")
                            color: tab.current ? "#FFFFFF" : Skin.current.color2
                            font.family: Skin.medium
                            font.pixelSize: 13 * page.s
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.selectDevice(index)
                        }
                    }
                }
            }

            GridView {
                id: grid
                objectName: "configurationGrid"
                width: content.width
                height: Math.max(1, Math.ceil(count / page.tilesPerLine)) * cellHeight
                cellWidth: 108 * page.s
                cellHeight: 108 * page.s
                interactive: false
                model: deviceConfigModel
                currentIndex: configure_Manager.selectedIndex

                delegate: Item {
                    id: cell

                    readonly property bool addTile: model.id === -1
                    readonly property bool selected: index === configure_Manager.selectedIndex
                    readonly property bool adding: configure_Manager.addingConfigIds.indexOf(model.id) !== -1

                    objectName: addTile ? "addConfigurationTile" : "configurationTile" + index
                    width: grid.cellWidth
                    height: grid.cellHeight

                    Rectangle {
                        id: tile
                        anchors.centerIn: parent
                        width: 96 * page.s
                        height: width
                        radius: 12 * page.s
                        color: Skin.current.backgroundColor
                        border.width: cell.selected && !cell.addTile ? 2 : 1
                        border.color: cell.selected && !cell.addTile ? Skin.current.accent1 : Skin.current.color6

                        MouseArea {
                            id: tileArea

                            property bool held: false

                            anchors.fill: parent
                            enabled: !cell.adding
                            hoverEnabled: true
                            pressAndHoldInterval: 200
                            onPressed: held = false
                            onPressAndHold: {
                                if (cell.addTile)
                                    return
                                held = true
                                page.configId = model.id
                                page.configName = model.name
                            }
                            onReleased: page.inButton = held && !containsMouse
                            onClicked: {
                                if (cell.addTile)
                                    page.addTileClicked()
                                else
                                    configure_Manager.setDeviceDefaultConfig(index)
                            }
                        }

                        Row {
                            objectName: "cloudButtons"
                            visible: cell.selected && !cell.addTile
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 6 * page.s
                            spacing: 4 * page.s

                            Repeater {
                                model: [
                                    { name: "uploadProfile", icon: "cloudUpload", tip: qsTr("Log in to upload backups") },
                                    { name: "downloadProfile", icon: "cloudDownload", tip: qsTr("Log in to download backups") }
                                ]

                                Image {
                                    objectName: modelData.name
                                    width: 18 * page.s
                                    height: width
                                    sourceSize: Qt.size(width, height)
                                    opacity: page.cloudEnabled ? 1 : 0.35
                                    source: page.imageOf(modelData.icon)

                                    MouseArea {
                                        id: cloudArea
                                        anchors.fill: parent
                                        anchors.margins: -3 * page.s
                                        hoverEnabled: true
                                        onClicked: {
                                            if (!page.cloudEnabled)
                                                return
                                            if (index === 0) {
                                                page.uploadConfigure()
                                                return
                                            }
                                            configure_Manager.getCloudProfileList()
                                            page.downloadConfigure()
                                        }
                                    }

                                    HoverToolTip {
                                        shown: cloudArea.containsMouse && !page.cloudEnabled
                                        text: page.cloudBlock !== "" ? page.cloudBlock : modelData.tip
                                    }
                                }
                            }
                        }

                        Image {
                            visible: cell.addTile
                            anchors.centerIn: parent
                            width: 28 * page.s
                            height: width
                            source: page.imageOf("addConfigureList")
                        }

                        // Two lines, so a name of two words ("Factory
                        // Config") shows whole; one run together (Japanese)
                        // marks where its words part with a zero-width space,
                        // where it breaks rather than inside a word.
                        Text {
                            objectName: "configurationName"
                            visible: !cell.addTile
                            anchors.centerIn: parent
                            width: parent.width - 16 * page.s
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            text: qsTranslate("ConfigureManager", model.name).replace(/\u200B/g, "\n")
                            color: Skin.current.color2
                            font.family: Skin.medium
                            font.pixelSize: 13 * page.s
                        }

                        Rectangle {
                            objectName: "defaultMarker"
                            visible: !cell.addTile && index === configure_Manager.defaultIndex
                            x: 8 * page.s
                            y: 8 * page.s
                            width: 8 * page.s
                            height: width
                            radius: width / 2
                            color: Skin.current.accent1

                            MouseArea {
                                id: markerArea
                                anchors.fill: parent
                                anchors.margins: -4 * page.s
                                hoverEnabled: true
                            }

                            HoverToolTip {
                                shown: markerArea.containsMouse
                                text: qsTr("Default")
                            }
                        }

                        Text {
                            objectName: "addingMark"
                            visible: cell.adding
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 8 * page.s
                            textFormat: Text.PlainText
                            text: qsTr("Adding…")
                            color: Skin.current.color3
                            font.family: Skin.regular
                            font.pixelSize: 12 * page.s
                        }

                        Row {
                            visible: !cell.addTile && !cell.adding && index >= page.firstEditableRow
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 6 * page.s
                            spacing: 4 * page.s

                            Image {
                                objectName: "renameConfiguration"
                                width: 18 * page.s
                                height: width
                                source: page.imageOf("editConfigureList")

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        configure_Manager.setDeviceDefaultConfig(index)
                                        page.renameConfigure(model.name)
                                    }
                                }
                            }

                            Image {
                                objectName: "deleteConfiguration"
                                width: 18 * page.s
                                height: width
                                source: page.imageOf("deleteConfigureList")

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: page.deleteKeyboardConfigure(index)
                                }
                            }
                        }
                    }
                }
            }

            ConfigItem {
                objectName: "applicationsRow"
                visible: page.applicationsShown
                width: content.width
                title: qsTr("Games and Apps")
                configKind: 1
                model: configure_Manager.appModel
                onAddApp: page.addApp()
                delegate: ApplicationTile {
                    objectName: "applicationTile" + index
                    dark: page.dark
                    appName: model.appName
                    appIcon: model.appIcon
                    bindings: model.config
                    onEntered: page.bindToApplication(index)
                    onDetails: {
                        configure_Manager.subConfigModel = bindings
                        configure_Manager.appID = index
                        page.detailsBtnClicked()
                    }
                    onRemove: page.deleteGameAppConfirm(index)
                }
            }
        }
    }
}
