import "qrc:/Component"
import "qrc:/Controls"
import "qrc:/KeyBoard/Lighting"
import QtQuick 2.15

// The lighting page of a keyboard: the on-screen keyboard showing the
// chosen lighting, the row of lighting tabs, and below them the panels of
// the tab. The page loads whenever the device page shows it, and again when
// the keyboard's configuration changes.
Item {
    id: page
    objectName: "kbLightingPage"

    readonly property var manager: typeof kb_lighting_manager !== "undefined" ? kb_lighting_manager : null
    readonly property var travel: typeof kb_travelDistance_manager !== "undefined" ? kb_travelDistance_manager
                                                                                   : null
    readonly property var service: typeof kb_service_manager !== "undefined" ? kb_service_manager : null
    readonly property real s: Skin.scale
    readonly property int moduleId: 0
    readonly property string tab: manager ? manager.moduleName : ""
    // Keys can be chosen only for a user's own solid mode.
    readonly property bool keysEditable: manager !== null && tab === "UnderShaft" && manager.type === 2
                                         && manager.index >= manager.countOfNonDeletableElements
                                         && manager.gradientType === 1
    property int rowToDelete: -1
    // Values read before the keyboard moved to the configuration the window
    // now names do not show; the keys and panels come back with its own.
    readonly property bool valuesShown: manager === null || manager.showsValues

    function closePopups() {
        addDialog.close()
        deleteDialog.close()
        popupMask.hide()
    }

    function confirmDelete() {
        var row = rowToDelete
        closePopups()
        if (row === manager.index) {
            manager.setCurrentLightMode(1)
            modeGrid.showRow(1)
        }
        manager.deleteCustomLightMode(row)
    }

    function load() {
        // The page pairs what it reads with the keys, so it waits for them.
        if (!manager || device_manager_HL.pageIndex !== moduleId || (service !== null && !service.keysReady))
            return
        if (travel)
            travel.exitCalibOrDemoMode()
        manager.setKeyboardTopItem(moduleId, keyboardArea)
        manager.loadInfo(moduleId)
        modeGrid.deleteMode = false
        page.rebuildTabs()
    }

    // The first tab is chosen whenever the tabs are made anew.
    function rebuildTabs() {
        if (manager && manager.submoduleNameList.length > 0)
            manager.setModuleName(manager.submoduleNameList[0])
    }

    Component.onCompleted: load()

    Connections {
        target: device_manager_HL
        function onPageIndexChanged() { page.load() }
    }

    Connections {
        target: page.service
        function onKeysReadyChanged() { page.load() }
    }

    // Another configuration of the keyboard has other light modes.
    Connections {
        target: configure_Manager
        function onCurrentConfigurationChanged() { page.load() }
    }

    Connections {
        target: page.manager
        function onSubmoduleNameListChanged() { page.rebuildTabs() }
        // The keyboard took the mode the add dialog asked for.
        function onCustomLightModeAdded(row) {
            page.manager.setCurrentLightMode(row)
            modeGrid.showRow(row)
            page.manager.endColorDefined = false
        }
    }

    Rectangle {
        id: keyboardCard
        objectName: "lightingKeyboardCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24 * page.s
        height: keyboardArea.height + 32 * page.s
        radius: 12 * page.s
        color: Skin.current.color7

        // The on-screen keyboard moves in here when the page loads.
        Item {
            id: keyboardArea
            objectName: "keyboardArea"
            anchors.centerIn: parent
            width: page.service ? page.service.width : 0
            height: page.service ? page.service.height : 0
            visible: page.valuesShown
        }

        // In the keyboard's place while it is hidden: that the profile's
        // lighting is being read, or why it could not be.
        Text {
            objectName: "hiddenValuesNote"
            anchors.centerIn: parent
            width: parent.width - 48 * page.s
            visible: !page.valuesShown
            text: page.manager ? page.manager.hiddenValuesNote : ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: Skin.current.color5
            font.family: Skin.regular
            font.pixelSize: 14 * page.s
        }

        // Swallows clicks and hovers on the keys while they cannot be chosen.
        MouseArea {
            objectName: "keyboardBlocker"
            anchors.fill: keyboardArea
            enabled: !page.keysEditable
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
        }

        Column {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12 * page.s
            spacing: 8 * page.s
            visible: page.keysEditable

            DialogButton {
                objectName: "selectAllKeys"
                text: qsTr("Select All Keys")
                onClicked: page.service.selectAllKeys()
            }

            DialogButton {
                objectName: "deselectAllKeys"
                primary: false
                text: qsTr("Deselect All Keys")
                onClicked: page.service.invertKeys()
            }
        }
    }

    Rectangle {
        id: settingsCard
        objectName: "lightingSettingsCard"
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
            objectName: "lightingTabs"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 20 * page.s
            spacing: 24 * page.s
            visible: page.manager !== null && page.manager.submoduleNameList.length > 1
            height: visible ? implicitHeight : 0

            Repeater {
                model: page.manager ? page.manager.submoduleNameList : []

                PageTab {
                    objectName: "lightingTab" + index
                    current: page.manager !== null && page.manager.moduleName === modelData
                    text: qsTranslate("KBLightingManager", page.manager.tabCaption(modelData))
                    onClicked: page.manager.setModuleName(modelData)
                }
            }
        }

        // The under-switch lighting and the side lights: colour, modes,
        // then brightness, speed and direction.
        Row {
            id: columns
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tabs.bottom
            anchors.bottom: parent.bottom
            anchors.margins: 20 * page.s
            spacing: 32 * page.s
            visible: page.valuesShown && (page.tab === "UnderShaft" || page.tab === "SideLights")

            CustomRGBPanel {
                objectName: page.tab === "SideLights" ? "sideColourPanel" : "colourPanel"
                room: parent.height
                manager: page.manager
                panelMode: page.tab === "SideLights" ? "side" : "plain"
            }

            LightModeGrid {
                id: modeGrid
                objectName: "lightModeGrid"
                width: 420 * page.s
                height: parent.height
                manager: page.manager
                canAdd: true
                visible: page.tab === "UnderShaft"
                onAddRequested: {
                    popupMask.show()
                    addDialog.open()
                }
                onDeleteRequested: {
                    page.rowToDelete = row
                    popupMask.show()
                    deleteDialog.open()
                }
            }

            SideLightingEffectsPanel {
                objectName: "sideLightingEffectsPanel"
                width: 420 * page.s
                manager: page.manager
                visible: page.tab === "SideLights"
            }

            Column {
                objectName: page.tab === "SideLights" ? "sideLightValues" : "underShaftLight"
                width: 280 * page.s
                spacing: 24 * page.s

                LightValuePanel {
                    objectName: "brightnessPanel"
                    width: parent.width
                    manager: page.manager
                    panelMode: page.tab === "SideLights" ? "side" : "plain"
                    visible: page.manager !== null && page.manager.hasBrightness
                }

                LightValuePanel {
                    objectName: "speedPanel"
                    width: parent.width
                    manager: page.manager
                    speed: true
                    panelMode: page.tab === "SideLights" ? "side" : "plain"
                    visible: page.manager !== null && page.manager.type === 1 && page.manager.hasSpeed
                }

                LightDirectionPanel {
                    objectName: "directionPanel"
                    width: parent.width
                    manager: page.manager
                    visible: page.manager !== null && page.manager.type === 2 && page.manager.gradientType !== 1
                }
            }
        }

        IndicatorLightPanel {
            objectName: "indicatorLightPanel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tabs.bottom
            anchors.bottom: parent.bottom
            anchors.margins: 20 * page.s
            manager: page.manager
            visible: page.valuesShown && page.tab === "RgbIndicator"
        }
    }

    Mask {
        id: popupMask
        objectName: "lightingMask"
        radius: 0
        color: "#80000000"
        onClicked: page.closePopups()
    }

    // The dialogs, made each time they open.
    DialogSlot {
        id: addDialog
        sourceComponent: AddLightModePopup {
            manager: page.manager
            onFinished: page.closePopups()
        }
    }

    DialogSlot {
        id: deleteDialog
        sourceComponent: DeleteInfo {
            objectName: "deleteLightModeDialog"
            titleText: qsTr("Delete Custom Lighting Effect")
            titleText2: qsTr("Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.")
            onConfirmAction: page.confirmDelete()
            onCancelAction: page.closePopups()
        }
    }
}
