import "qrc:/Controls"
import QtQuick 2.15

// The "Combination" tab: the chips that make up a shortcut and Apply, which
// gives it the selected key button. A character dropped on a chip fills it;
// one picked from the characters below fills the current chip, and the next
// chip becomes current.
Item {
    id: panel

    property var manager: ms_remap_manager
    readonly property real s: Skin.scale
    // Mice with a function key and one more key; the others take three keys.
    readonly property bool twoKeys: (manager !== null && manager.officeSeries) || device_manager_HL.chipType === 9
                                    || device_manager_HL.chipType === 0
    readonly property int chipCount: twoKeys ? 2 : 3
    // The keyboard characters to combine.
    readonly property alias characters: characterPanel
    readonly property int keyboardTab: 2

    function rebuild() {
        characterPanel.rebuild()
    }

    function chipLabel(index) {
        if (twoKeys && index === 0)
            return qsTranslate("MSRemapManager", "function key")
        return qsTranslate("MSRemapManager", "Key") + " " + (twoKeys ? index : index + 1)
    }

    Connections {
        target: panel.manager
        function onCombCharAdded(text, sIndex) {
            const chip = chips.itemAt(sIndex)
            if (chip)
                chip.text = text
            panel.manager.combCurrentIndex = (sIndex + 1) % panel.chipCount
        }
    }

    Text {
        id: hint
        objectName: "combinationHint"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: panel.twoKeys
              ? qsTranslate("MSRemapManager",
                            "You can combine any characters from the right-side keyboard, with a maximum of 2 keys")
              : qsTranslate("MSRemapManager",
                            "You can combine any characters from the right-side keyboard, with a maximum of 3 keys")
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 13 * panel.s
    }

    Row {
        id: chipRow
        anchors.left: parent.left
        anchors.top: hint.bottom
        anchors.topMargin: 16 * panel.s
        spacing: 12 * panel.s

        Repeater {
            id: chips
            model: panel.chipCount

            Column {
                spacing: 6 * panel.s
                property alias text: chip.text

                Text {
                    textFormat: Text.PlainText
                    text: panel.chipLabel(index)
                    color: Skin.current.color5
                    font.family: Skin.regular
                    font.pixelSize: 12 * panel.s
                }

                Rectangle {
                    id: chip
                    objectName: "combinationChip" + index

                    property int m_index: index
                    property string text: ""
                    readonly property bool current: panel.manager !== null && panel.manager.combCurrentIndex === index

                    width: 112 * panel.s
                    height: 40 * panel.s
                    radius: 8 * panel.s
                    color: chipDrop.containsDrag ? Skin.current.themeOneColor9 : Skin.current.color7
                    border.width: current ? 2 : 1
                    border.color: current ? Skin.current.auxiliaryColor : Skin.current.color6

                    // A chip holds a keyboard key, shown as printed on it.
                    Text {
                        objectName: "chipLabel"
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: chip.text
                        color: Skin.current.color2
                        font.family: Skin.medium
                        font.pixelSize: 14 * panel.s
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: panel.manager.combCurrentIndex = index
                    }

                    DropArea {
                        id: chipDrop
                        anchors.fill: parent
                        onEntered: panel.manager.combCurrentIndex = index
                        onDropped: {
                            drop.accept(Qt.CopyAction)
                            panel.manager.onKeyCombiationControlDropped(chip)
                        }
                    }

                    Image {
                        objectName: "removeChip"
                        visible: chip.text !== ""
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: -6 * panel.s
                        width: 18 * panel.s
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: Skin.current.close_normal

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: panel.manager.onKeyCombiationControlRemove(chip)
                        }
                    }
                }
            }
        }
    }

    DialogButton {
        id: apply
        objectName: "applyCombination"
        anchors.left: chipRow.right
        anchors.leftMargin: 24 * panel.s
        anchors.bottom: chipRow.bottom
        text: qsTranslate("MSRemapManager", "Apply")
        enabled: panel.manager !== null && panel.manager.applyBtnEnabled
        onClicked: panel.manager.onApplyBtnClicked(panel.manager.currentIndex)
    }

    BasicCharactersPanel {
        id: characterPanel
        objectName: "combinationCharacters"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: chipRow.bottom
        anchors.topMargin: 24 * panel.s
        anchors.bottom: parent.bottom
        manager: panel.manager
        tab: panel.keyboardTab
    }
}
