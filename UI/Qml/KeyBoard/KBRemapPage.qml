import "qrc:/Component"
import "qrc:/Controls"
import "qrc:/KeyBoard/Remap"
import "qrc:/KeyBoard/Remap/Macro"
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
    readonly property var layerNames: [QT_TRANSLATE_NOOP("KBRemapManager", "Win Default"),
        QT_TRANSLATE_NOOP("KBRemapManager", "Win Fn"), QT_TRANSLATE_NOOP("KBRemapManager", "Mac Default"),
        QT_TRANSLATE_NOOP("KBRemapManager", "Mac Fn")]
    // The panel of each tab.
    readonly property var panels: ({
        "Common": "qrc:/KeyBoard/Remap/CommonSettingPanel.qml",
        "DKS": "qrc:/KeyBoard/Remap/DKSSettingPanel.qml",
        "MT": "qrc:/KeyBoard/Remap/MTSettingPanel.qml",
        "TGL": "qrc:/KeyBoard/Remap/TGLSettingPanel.qml",
        "RS": "qrc:/KeyBoard/Remap/RSSettingPanel.qml",
        "SOCD": "qrc:/KeyBoard/Remap/SOCDSettingPanel.qml",
        "Macro": "qrc:/KeyBoard/Remap/MacroSettingPanel.qml",
        "Profile": "qrc:/KeyBoard/Remap/ProfileSettingPanel.qml"
    })
    // The tabs whose functions come from the character panel beside them.
    readonly property var withCharacters: ["Common", "DKS", "MT", "TGL", "Macro"]
    readonly property bool charactersShown: manager !== null && withCharacters.indexOf(manager.moduleName) >= 0
    // The knob position whose choices are open, 0 for none.
    property int checkedRoller: 0
    readonly property real knobGap: 12 * s
    // The lowest place in the keyboard's card a knob's list may reach.
    readonly property real knobReach: keyboardCard.height - 16 * s
    readonly property bool turnKnob: manager !== null && manager.hasTurnKnob
    readonly property bool rollKnob: manager !== null && manager.hasRollKnob

    // The layers a system mode offers: 0 Windows, 1 Mac, otherwise both.
    function layersOf(mode) {
        if (mode === 0)
            return [0, 1]
        if (mode === 1)
            return [2, 3]
        return [0, 1, 2, 3]
    }

    // A row of the macro list, or a new macro (-1).
    function openMacroEditor(row) {
        const editor = macroEditor.open()
        if (row < 0)
            editor.createMacro()
        else
            editor.openMacro(row)
    }

    function load() {
        // The page pairs what it reads with the keys, so it waits for them.
        if (!manager || device_manager_HL.pageIndex !== moduleId || (service !== null && !service.keysReady))
            return
        if (travel)
            travel.exitCalibOrDemoMode()
        manager.setKeyboardTopItem(moduleId, keyboardArea)
        manager.loadInfo(moduleId)
        manager.setCharactersPanelIndex(0)
    }

    Component.onCompleted: load()

    // While a function is carried its tile follows the pointer; a right
    // click puts it down and clears the key selection.
    HoverHandler {
        enabled: page.manager !== null && page.manager.displayed
        onPointChanged: {
            const global = page.mapToGlobal(point.position.x, point.position.y)
            page.manager.x = global.x
            page.manager.y = global.y
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: {
            device_manager_HL.clearSelectedKey()
            if (page.manager)
                page.manager.displayed = false
        }
    }

    Connections {
        target: device_manager_HL
        function onPageIndexChanged() { page.load() }
    }

    Connections {
        target: page.service
        function onKeysReadyChanged() { page.load() }
    }

    // Another configuration of the keyboard has other functions on its keys.
    Connections {
        target: configure_Manager
        function onCurrentConfigurationChanged() { page.load() }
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

        // The on-screen keyboard moves in here when the page loads. With
        // knob panels beside it, the keyboard and the panels are centred
        // together.
        Item {
            id: keyboardArea
            objectName: "keyboardArea"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: knobs.visible ? -(knobs.width + page.knobGap) / 2 : 0
            anchors.top: layers.bottom
            anchors.topMargin: 16 * page.s
            width: page.service ? page.service.width : 0
            height: page.service ? page.service.height : 0
        }

        // The knob panels, right of the keyboard rather than at the profile's
        // anchors across, which lie on the keys of some layouts; they keep
        // the profile's heights, one below the other.
        Item {
            id: knobs
            visible: page.turnKnob || page.rollKnob
            x: keyboardArea.x + keyboardArea.width + page.knobGap
            y: keyboardArea.y
            z: 5
            width: Math.max(page.turnKnob ? turnPanel.width : 0, page.rollKnob ? rollPanel.width : 0)

            KnobPanel {
                id: turnPanel
                objectName: "turnKnobPanel"
                visible: page.turnKnob
                y: (page.manager ? page.manager.lRy : 0) * page.s
                manager: page.manager
                rollers: page.manager && page.manager.isSupportClickKnob ? [1, 2, 5] : [1, 2]
                reach: page.knobReach - knobs.y - y
                checkedRoller: page.checkedRoller
                onRollerChecked: page.checkedRoller = roller
            }

            KnobPanel {
                id: rollPanel
                objectName: "rollKnobPanel"
                visible: page.rollKnob
                y: Math.max((page.manager ? page.manager.fBy : 0) * page.s,
                            page.turnKnob ? turnPanel.y + turnPanel.height + page.knobGap : 0)
                manager: page.manager
                rollers: [3, 4]
                reach: page.knobReach - knobs.y - y
                checkedRoller: page.checkedRoller
                onRollerChecked: page.checkedRoller = roller
            }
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
        anchors.bottomMargin: 12 * page.s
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

                PageTab {
                    objectName: "remapTab" + index
                    current: page.manager !== null && page.manager.moduleName === modelData
                    text: qsTranslate("InteractiveManager", modelData)
                    onClicked: {
                        page.manager.resetSubmodules()
                        page.manager.setModuleName(modelData)
                    }
                }
            }
        }

        Loader {
            id: panelLoader
            objectName: "remapPanel"
            anchors.left: parent.left
            anchors.right: page.charactersShown ? characters.left : parent.right
            anchors.top: tabs.bottom
            anchors.bottom: parent.bottom
            anchors.margins: 20 * page.s
            source: page.manager ? (page.panels[page.manager.moduleName] || "") : ""
        }

        // The macro panel opens the editor.
        Connections {
            target: panelLoader.item
            ignoreUnknownSignals: true
            function onEditorRequested(row) { page.openMacroEditor(row) }
        }

        // Beside the tabs: the Basic panel is six rows of 32 px keys.
        CharacterPanel {
            id: characters
            visible: page.charactersShown
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 16 * page.s
            width: 26 * 32 * page.s
        }
    }

    // The function being carried, at the pointer.
    Rectangle {
        objectName: "carriedTile"
        readonly property point at: page.manager ? page.mapFromGlobal(page.manager.x, page.manager.y) : Qt.point(0, 0)
        visible: page.manager !== null && page.manager.displayed
        x: at.x - 48 * page.s
        y: at.y - 105 * page.s
        z: 30
        width: 40 * page.s
        height: width
        rotation: -31
        radius: 6 * page.s
        color: Skin.current.themeOneColor9
        border.width: 1
        border.color: Skin.current.auxiliaryColor

        Text {
            visible: page.manager !== null && page.manager.displayImage === ""
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: page.manager ? page.manager.displayText : ""
            color: Skin.current.auxiliaryColor
            font.family: Skin.medium
            font.pixelSize: 12 * page.s
        }

        Image {
            visible: page.manager !== null && page.manager.displayImage !== ""
            anchors.centerIn: parent
            width: 20 * page.s
            height: width
            sourceSize: Qt.size(width, height)
            source: visible ? "qrc:/Image/Function/Remap/Characters/" + page.manager.displayImage
                              + (Skin.dark ? "_dark.svg" : "_day.svg")
                            : ""
        }
    }

    // The page dimmed behind the macro editor, as behind the other dialogs;
    // only the editor's own buttons close it.
    Mask {
        objectName: "macroMask"
        z: macroEditor.z
        radius: 0
        color: Qt.rgba(0, 0, 0, 0.5)
        visible: macroEditor.item !== null && macroEditor.item.visible
    }

    // The macro editor, made the first time it opens. Named by its file,
    // so the page does not load the controls module it uses until then.
    DialogSlot {
        id: macroEditor
        z: 20
        source: "qrc:/KeyBoard/Remap/Macro/KBMacroSettingPopup.qml"
    }
}
