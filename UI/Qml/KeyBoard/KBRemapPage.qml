import "qrc:/Controls"
import QtQuick 2.15

// The remap page of a keyboard: the layer buttons, the on-screen keyboard
// with each key's function on the chosen layer, and below it the tabs of
// what can be given to a key. The page loads whenever the device page shows
// it, and again when the keyboard's configuration changes.
Item {
    id: page
    objectName: "kbRemapPage"

    readonly property var manager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property var travel: typeof kb_travelDistance_manager !== "undefined" ? kb_travelDistance_manager
                                                                                   : null
    readonly property var service: typeof kb_service_manager !== "undefined" ? kb_service_manager : null
    readonly property real s: Skin.scale
    readonly property int moduleId: 2
    readonly property var layerNames: ["Win Default", "Win Fn", "Mac Default", "Mac Fn"]
    // The panel of each tab; the others have none in this page yet.
    readonly property var panels: ({
        "Common": "qrc:/KeyBoard/Remap/CommonSettingPanel.qml",
        "Profile": "qrc:/KeyBoard/Remap/ProfileSettingPanel.qml"
    })

    // The layers a system mode offers: 0 Windows, 1 Mac, otherwise both.
    function layersOf(mode) {
        if (mode === 0)
            return [0, 1]
        if (mode === 1)
            return [2, 3]
        return [0, 1, 2, 3]
    }

    function load() {
        if (!manager || device_manager_HL.pageIndex !== moduleId)
            return
        if (travel)
            travel.exitCalibOrDemoMode()
        manager.setKeyboardTopItem(moduleId, keyboardArea)
        manager.loadInfo(moduleId)
    }

    Component.onCompleted: load()

    Connections {
        target: device_manager_HL
        function onPageIndexChanged() { page.load() }
    }

    // Another configuration of the keyboard has other functions on its keys.
    Connections {
        target: configure_Manager
        function onCurConfigNameChanged() { page.load() }
    }

    Rectangle {
        id: keyboardCard
        objectName: "remapKeyboardCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24 * page.s
        height: layers.height + keyboardArea.height + 48 * page.s
        radius: 12 * page.s
        color: Skin.current.color7

        Row {
            id: layers
            objectName: "layerButtons"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 16 * page.s
            spacing: 8 * page.s

            Repeater {
                model: page.manager ? page.layersOf(page.manager.systemMode) : []

                Rectangle {
                    objectName: "layerButton" + modelData
                    readonly property bool checked: page.manager !== null && page.manager.layerID === modelData
                    readonly property string label: page.layerNames[modelData]
                    width: layerLabel.implicitWidth + 24 * page.s
                    height: 28 * page.s
                    radius: height / 2
                    color: checked ? Skin.current.auxiliaryColor : Skin.current.color6

                    Text {
                        id: layerLabel
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: qsTranslate("KBRemapManager", parent.label)
                        color: parent.checked ? Skin.current.universalWhite : Skin.current.color2
                        font.family: Skin.medium
                        font.pixelSize: 13 * page.s
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.manager.setLayerID(modelData)
                    }
                }
            }
        }

        // The on-screen keyboard moves in here when the page loads.
        Item {
            id: keyboardArea
            objectName: "keyboardArea"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: layers.bottom
            anchors.topMargin: 16 * page.s
            width: page.service ? page.service.width : 0
            height: page.service ? page.service.height : 0
        }
    }

    Rectangle {
        id: functionCard
        objectName: "remapFunctionCard"
        anchors.left: keyboardCard.left
        anchors.right: keyboardCard.right
        anchors.top: keyboardCard.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 16 * page.s
        anchors.bottomMargin: 24 * page.s
        radius: 12 * page.s
        color: keyboardCard.color

        Row {
            id: tabs
            objectName: "remapTabs"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 20 * page.s
            spacing: 24 * page.s

            Repeater {
                model: page.manager ? page.manager.submoduleNameList : []

                Column {
                    objectName: "remapTab" + index
                    readonly property bool current: page.manager !== null && page.manager.moduleName === modelData
                    spacing: 6 * page.s

                    Text {
                        textFormat: Text.PlainText
                        text: qsTranslate("KBRemapManager", modelData)
                        color: parent.current ? Skin.current.color1 : Skin.current.color5
                        font.family: parent.current ? Skin.bold : Skin.medium
                        font.pixelSize: 16 * page.s

                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -6 * page.s
                            cursorShape: Qt.PointingHandCursor
                            onClicked: page.manager.setModuleName(modelData)
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 3 * page.s
                        radius: height / 2
                        color: parent.current ? Skin.current.auxiliaryColor : "transparent"
                    }
                }
            }
        }

        Loader {
            objectName: "remapPanel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tabs.bottom
            anchors.bottom: parent.bottom
            anchors.margins: 20 * page.s
            source: page.manager ? (page.panels[page.manager.moduleName] || "") : ""
        }
    }
}
