import "qrc:/Controls"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// The Macro tab: the keyboard's macros, one click giving a macro to the
// selected key; from here macros are opened in the editor, added, exported
// (ticking those to export) and imported.
Item {
    id: panel
    objectName: "macroSettingPanel"

    readonly property var manager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property var macroManager: typeof kb_macro_manager !== "undefined" ? kb_macro_manager : null
    readonly property var macros: macroManager ? macroManager.macroInfoModel : null
    readonly property real s: Skin.scale
    // The macro's class among key functions.
    readonly property int macroType: 8

    // The editor is asked for a row, or for a new macro (-1).
    signal editorRequested(int row)

    Row {
        id: buttons
        spacing: 8 * panel.s

        DialogButton {
            objectName: "addMacro"
            minimumWidth: 80 * panel.s
            text: qsTr("New")
            enabled: !fileButtons.selectMode
            onClicked: panel.editorRequested(-1)
        }

        MacroFileButtons {
            id: fileButtons
            manager: panel.macroManager
            count: list.count
            currentRow: list.currentIndex
        }
    }

    ListView {
        id: list
        objectName: "macroControlList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: buttons.bottom
        anchors.topMargin: 12 * panel.s
        anchors.bottom: parent.bottom
        clip: true
        spacing: 6 * panel.s
        currentIndex: -1
        model: panel.macros

        T.ScrollBar.vertical: SkinScrollBar {}

        delegate: Rectangle {
            id: control
            objectName: "macroControl" + index
            readonly property int type: panel.macroType
            readonly property int macroIndex: index
            width: list.width
            height: 36 * panel.s
            radius: 6 * panel.s
            color: ListView.isCurrentItem || area.containsMouse ? Skin.current.themeOneColor9 : Skin.current.color7
            border.width: 1
            border.color: Skin.current.color6

            SkinCheckBox {
                id: tick
                visible: fileButtons.selectMode
                anchors.verticalCenter: parent.verticalCenter
                checked: model.selected
                onClicked: fileButtons.tick(index, !model.selected)
            }

            Text {
                anchors.left: parent.left
                anchors.leftMargin: fileButtons.selectMode ? tick.width : 12 * panel.s
                anchors.right: edit.left
                anchors.rightMargin: 8 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.name
                color: Skin.current.color2
                font.family: Skin.medium
                font.pixelSize: 13 * panel.s
            }

            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                enabled: !fileButtons.selectMode
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    list.currentIndex = index
                    panel.manager.onMacroControlClicked(control)
                }
            }

            Text {
                id: edit
                objectName: "editMacro" + index
                visible: !fileButtons.selectMode
                anchors.right: parent.right
                anchors.rightMargin: 12 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTr("Edit")
                color: Skin.current.auxiliaryColor
                font.family: Skin.medium
                font.pixelSize: 12 * panel.s

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6 * panel.s
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.editorRequested(index)
                }
            }
        }
    }

    Text {
        objectName: "noMacros"
        visible: list.count === 0
        anchors.centerIn: list
        width: list.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("The keyboard has no macros yet. Add one and record it in the macro settings.")
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 13 * panel.s
    }
}
