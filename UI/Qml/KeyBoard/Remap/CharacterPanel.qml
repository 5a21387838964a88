import "qrc:/Controls"
import QtQuick 2.15

// The characters a key can be given, on the tabs Basic and Extended. The
// page manager makes the characters in the content area; in the advanced
// editors the Basic characters are carried into the editor's slots.
Item {
    id: panel
    objectName: "characterPanel"

    readonly property var manager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property real s: Skin.scale
    readonly property bool tabsShown: manager !== null
                                      && (manager.moduleName === "Common" || manager.moduleName === "Macro")

    // The tips of the Extended characters are translated as they are made.
    Connections {
        target: lang_HL
        function onOptLanguageNameChanged() {
            if (!panel.manager || panel.manager.charactersPanelIndex !== 1)
                return
            panel.manager.setCharactersPanelIndex(0)
            panel.manager.setCharactersPanelIndex(1)
        }
    }

    Row {
        id: tabs
        visible: panel.tabsShown
        spacing: 20 * panel.s

        Repeater {
            model: panel.manager ? panel.manager.titles : []

            Text {
                objectName: "characterTab" + index
                readonly property bool current: panel.manager.charactersPanelIndex === index
                textFormat: Text.PlainText
                text: qsTranslate("KBRemapManager", modelData)
                color: current ? Skin.current.auxiliaryColor : Skin.current.color5
                font.family: current ? Skin.bold : Skin.medium
                font.pixelSize: 14 * panel.s

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6 * panel.s
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.manager.setCharactersPanelIndex(index)
                }
            }
        }
    }

    Text {
        objectName: "characterHint"
        visible: !panel.tabsShown
        width: parent.width
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: qsTr("You can drag key characters from the character arrangement panel and add them to the function panel on the left")
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 12 * panel.s
    }

    Item {
        id: content
        objectName: "characterContent"
        // The manager makes the characters in steps after the page opens.
        readonly property bool making: panel.manager !== null && panel.manager.charactersMaking
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 26 * panel.s
        anchors.bottom: parent.bottom
        Component.onCompleted: {
            if (panel.manager)
                panel.manager.setCharacterControlsParentItem(content)
        }
    }
}
