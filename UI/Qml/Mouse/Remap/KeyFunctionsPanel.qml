import "qrc:/Component"
import "qrc:/Controls"
import QtQuick 2.15

// The "Common" tab: the palette tabs the mouse is offered ("Basic",
// "Extended", "Keyboard" and, on some mice, the AI shortcuts) over the
// characters of the chosen one.
Item {
    id: panel

    property var manager: ms_remap_manager
    readonly property real s: Skin.scale
    property int tab: 0
    readonly property int aiTab: 3
    readonly property alias characters: characterPanel

    function rebuild() {
        characterPanel.rebuild()
    }

    // A mouse with fewer palettes keeps a tab it has.
    Connections {
        target: panel.manager
        function onCommonModuleNamesChanged() {
            if (panel.tab >= panel.manager.commonModuleNames.length)
                panel.tab = 0
        }
    }

    Row {
        id: tabs
        objectName: "paletteTabs"
        spacing: 8 * panel.s

        Repeater {
            model: panel.manager ? panel.manager.commonModuleNames : []

            Rectangle {
                objectName: "paletteTab" + index
                readonly property bool current: panel.tab === index
                width: label.implicitWidth + 24 * panel.s
                height: 30 * panel.s
                radius: height / 2
                color: current ? Skin.current.auxiliaryColor : "transparent"
                border.width: current ? 0 : 1
                border.color: Skin.current.color6

                Text {
                    id: label
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: qsTranslate("InteractiveManager", modelData)
                    color: parent.current ? Skin.current.universalWhite : Skin.current.color2
                    font.family: Skin.medium
                    font.pixelSize: 13 * panel.s
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.tab = index
                }
            }
        }
    }

    BasicCharactersPanel {
        id: characterPanel
        objectName: "commonCharacters"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.topMargin: 16 * panel.s
        anchors.bottom: parent.bottom
        manager: panel.manager
        tab: panel.tab
    }

    AIControlsGridView {
        objectName: "aiCharacters"
        anchors.fill: characterPanel
        visible: panel.tab === panel.aiTab
        manager: panel.manager
    }
}
