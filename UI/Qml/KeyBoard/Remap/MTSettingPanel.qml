import "qrc:/Controls"
import QtQuick 2.15

// The mod-tap editor: a click function and a long-press function, told apart
// by the long-press time. A slot selected takes the next character carried.
Item {
    id: panel
    objectName: "mtSettingPanel"

    readonly property var manager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property real s: Skin.scale

    function shownOf(slot) {
        if (!slot || slot.name === undefined)
            return ""
        return slot.url ? "qrc:/Image/Function/Remap/Characters/" + slot.url + "_day.svg" : slot.name
    }

    // A panel made anew shows the record kept.
    Component.onCompleted: {
        if (!manager)
            return
        const record = manager.keyTypeInfo(10)
        clickSlot.shown = shownOf(record.click)
        longPressSlot.shown = shownOf(record.longPress)
    }

    Connections {
        target: panel.manager
        function onCharacterControlClicked(str) {
            if (panel.manager.moduleName !== "MT")
                return
            if (panel.manager.clickBtnSelected)
                clickSlot.shown = str
            else if (panel.manager.longPressBtnSelected)
                longPressSlot.shown = str
        }
    }

    Text {
        id: hint
        anchors.left: parent.left
        anchors.right: apply.left
        anchors.rightMargin: 12 * panel.s
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: qsTr("Single-click for one key function, long press for another key function")
        color: Skin.current.color3
        font.family: Skin.regular
        font.pixelSize: 13 * panel.s
    }

    DialogButton {
        id: apply
        objectName: "mtApply"
        anchors.right: parent.right
        text: qsTr("Apply")
        enabled: panel.manager !== null && panel.manager.enabled
        onClicked: {
            panel.manager.type = 10
            panel.manager.setKeyInfo()
        }
    }

    Row {
        id: slots
        anchors.top: hint.bottom
        anchors.topMargin: 16 * panel.s
        spacing: 16 * panel.s

        SlotButton {
            id: clickSlot
            objectName: "mtClickSlot"
            title: qsTr("Click")
            checked: panel.manager !== null && panel.manager.clickBtnSelected
            onClicked: {
                panel.manager.clickBtnSelected = true
                panel.manager.longPressBtnSelected = false
                panel.manager.onMtControlClicked()
            }
        }

        SlotButton {
            id: longPressSlot
            objectName: "mtLongPressSlot"
            title: qsTr("Long press")
            checked: panel.manager !== null && panel.manager.longPressBtnSelected
            onClicked: {
                panel.manager.longPressBtnSelected = true
                panel.manager.clickBtnSelected = false
                panel.manager.onMtControlClicked()
            }
        }
    }

    // Beside the slots: the card leaves no room below them.
    IntervalSlider {
        objectName: "mtInterval"
        anchors.left: slots.right
        anchors.right: parent.right
        anchors.leftMargin: 24 * panel.s
        anchors.verticalCenter: slots.verticalCenter
        interval: panel.manager ? panel.manager.mtInterval : 1000
        onMoved: panel.manager.mtInterval = interval
    }
}
