import QtQuick 2.15

// Export and import of a macro list. Export first turns the list into one of
// ticked macros and, once some are ticked, exports them; Deselect leaves it.
// Import overwrites the list's current macro with one read from a file.
// The texts keep the macro editor's translation context.
Row {
    id: buttons

    property QtObject manager: null
    // The rows listed, and the current one.
    property int count: 0
    property int currentRow: -1
    property bool selectMode: false
    property int tickCount: 0
    readonly property real s: Skin.scale

    function tick(row, selected) {
        manager.macroInfoModel.setItemSelected(row, selected)
        tickCount += selected ? 1 : -1
    }

    function exportClicked() {
        if (!selectMode) {
            selectMode = true
        } else if (tickCount > 0) {
            manager.exportMacro()
            tickCount = 0
        }
    }

    function leaveSelectMode() {
        selectMode = false
        tickCount = 0
        manager.macroInfoModel.deselect()
    }

    spacing: 8 * s

    DialogButton {
        objectName: "export"
        minimumWidth: 80 * buttons.s
        primary: false
        text: qsTranslate("MacroSettingPopup", "Export")
        enabled: buttons.count > 0 && !(buttons.manager && buttons.manager.readyToExport)
        onClicked: buttons.exportClicked()
    }

    DialogButton {
        objectName: "import"
        minimumWidth: 80 * buttons.s
        primary: false
        text: buttons.selectMode ? qsTranslate("MacroSettingPopup", "Deselect")
                                   : qsTranslate("MacroSettingPopup", "Import")
        enabled: buttons.selectMode || buttons.currentRow >= 0
        onClicked: buttons.selectMode ? buttons.leaveSelectMode() : buttons.manager.importMacro(buttons.currentRow)

        HoverToolTip {
            shown: !buttons.selectMode && hovered.containsMouse
            text: qsTranslate("MacroSettingPopup", "Selected macro will be overwritten after import")
        }

        MouseArea {
            id: hovered
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }
}
