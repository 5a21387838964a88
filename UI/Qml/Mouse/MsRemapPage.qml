import "qrc:/Component"
import "qrc:/Controls"
import "qrc:/Mouse/Remap"
import QtQuick 2.15

// The remap page of a mouse: the mouse with its key buttons on the left,
// and on the right the tabs of what can be given to them: the functions of
// the "Common" tab, the shortcut of the "Combination" tab, and the macros.
// The page loads whenever the device page shows it, and again when the
// configuration of the mouse changes. A character held down is dragged by
// the page's carrier, which follows the pointer with a copy of it.
Item {
    id: page
    objectName: "msRemapPage"

    readonly property var manager: ms_remap_manager
    readonly property real s: Skin.scale
    readonly property int moduleId: 21
    readonly property string picture: "qrc:/Image/Device/" + device_list_HL.getDeviceImg(manager ? manager.deviceName : "") + ".png"
    // The function card holds the widest palette, the keyboard's: 24 units of
    // 32 px, numeric keypad included, with the card's margins.
    readonly property real functionCardWidth: (24 * 32 + 2 * 20) * s
    function load() {
        if (!manager || device_manager_HL.pageIndex !== moduleId)
            return
        manager.loadInfo()
        // What the palettes offer depends on the mouse just read.
        keyFunctions.rebuild()
        combination.rebuild()
    }

    function lendCarrier() {
        if (manager)
            manager.draggedRect = dragCarrier
    }

    Component.onCompleted: {
        lendCarrier()
        load()
    }
    onManagerChanged: lendCarrier()

    Connections {
        target: device_manager_HL
        function onPageIndexChanged() { page.load() }
    }

    // Another configuration of the mouse has other functions on its buttons.
    Connections {
        target: configure_Manager
        function onCurrentConfigurationChanged() { page.load() }
    }

    Rectangle {
        id: mouseCard
        objectName: "remapMouseCard"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 24 * page.s
        width: Math.min(parent.width * 0.42, parent.width - 2 * 24 * page.s - 16 * page.s - page.functionCardWidth)
        radius: 12 * page.s
        color: Skin.current.color7

        Image {
            id: mouseImage
            objectName: "remapPicture"
            anchors.centerIn: parent
            width: 240 * page.s
            height: 180 * page.s
            fillMode: Image.PreserveAspectFit
            smooth: true
            source: window.resourceExists(page.picture) ? page.picture : ""
        }

        KeysPanel {
            objectName: "keysPanel"
            anchors.fill: parent
            manager: page.manager
            originX: mouseImage.x
            originY: mouseImage.y
            dropsAccepted: page.manager !== null && page.manager.submoduleName === "Common"
        }
    }

    Rectangle {
        id: functionCard
        objectName: "remapFunctionCard"
        anchors.left: mouseCard.right
        anchors.right: parent.right
        anchors.top: mouseCard.top
        anchors.bottom: mouseCard.bottom
        anchors.leftMargin: 16 * page.s
        anchors.rightMargin: 24 * page.s
        radius: 12 * page.s
        color: mouseCard.color

        Row {
            id: tabs
            objectName: "remapTabs"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 20 * page.s
            spacing: 24 * page.s

            Repeater {
                model: page.manager ? page.manager.submoduleNames : []

                PageTab {
                    objectName: "remapTab" + index
                    current: page.manager !== null && page.manager.submoduleName === modelData
                    text: qsTranslate("InteractiveManager", modelData)
                    onClicked: page.manager.submoduleName = modelData
                }
            }
        }

        Item {
            id: tabContent
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tabs.bottom
            anchors.bottom: parent.bottom
            anchors.margins: 20 * page.s

            KeyFunctionsPanel {
                id: keyFunctions
                objectName: "commonPanel"
                anchors.fill: parent
                visible: page.manager !== null && page.manager.submoduleName === "Common"
            }

            KeyCombinationPanel {
                id: combination
                objectName: "combinationPanel"
                anchors.fill: parent
                visible: page.manager !== null && page.manager.submoduleName === "Combination"
            }

            MsMacroDefinitionPanel {
                objectName: "macroPanel"
                anchors.fill: parent
                visible: page.manager !== null && page.manager.submoduleName === "Macro"
                onEditorRequested: macroEditor.open()
            }
        }
    }

    // Carries a dragged character to the drop areas of the key buttons and
    // chips: it goes with the pointer while the drag runs.
    Item {
        id: dragCarrier
        objectName: "dragCarrier"
        readonly property point at: page.manager ? page.mapFromGlobal(page.manager.x1, page.manager.y1) : Qt.point(0, 0)
        x: at.x - width / 2
        y: at.y - height / 2
        width: 2
        height: 2
        Drag.active: page.manager !== null && page.manager.dragActive
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        Drag.supportedActions: Qt.CopyAction
        Drag.proposedAction: Qt.CopyAction
    }

    // What the user sees of the dragged character.
    Rectangle {
        objectName: "dragDuplicate"
        visible: page.manager !== null && page.manager.dragActive
        x: dragCarrier.at.x + 8 * page.s
        y: dragCarrier.at.y + 8 * page.s
        z: 10
        width: duplicateLabel.implicitWidth + 24 * page.s
        height: 32 * page.s
        radius: 6 * page.s
        color: Skin.current.themeOneColor9
        border.width: 1
        border.color: Skin.current.auxiliaryColor
        opacity: 0.9

        Text {
            id: duplicateLabel
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: page.manager ? page.manager.text : ""
            color: Skin.current.auxiliaryColor
            font.family: Skin.medium
            font.pixelSize: 13 * page.s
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
        source: "qrc:/Component/MsMacroSettingPopup.qml"
    }
}
