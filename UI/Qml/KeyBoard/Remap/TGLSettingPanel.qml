import "qrc:/Controls"
import QtQuick 2.15

// The toggle editor: one function, switched on and off by a click and
// triggered continuously while the key is held past the long-press time.
Item {
    id: panel
    objectName: "tglSettingPanel"

    readonly property var manager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property real s: Skin.scale

    // A panel made anew shows the record kept.
    Component.onCompleted: {
        if (!manager)
            return
        const click = manager.keyTypeInfo(11).click
        if (click && click.name !== undefined)
            slot.shown = click.url ? "qrc:/Image/Function/Remap/Characters/" + click.url + "_day.svg" : click.name
    }

    Connections {
        target: panel.manager
        function onCharacterControlClicked(str) {
            if (panel.manager.moduleName === "TGL")
                slot.shown = str
        }
    }

    Text {
        id: hint
        anchors.left: parent.left
        anchors.right: apply.left
        anchors.rightMargin: 12 * panel.s
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: qsTr("Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released")
        color: Skin.current.color3
        font.family: Skin.regular
        font.pixelSize: 13 * panel.s
    }

    DialogButton {
        id: apply
        objectName: "tglApply"
        anchors.right: parent.right
        text: qsTr("Apply")
        enabled: panel.manager !== null && panel.manager.enabled
        onClicked: {
            panel.manager.type = 11
            panel.manager.setKeyInfo()
        }
    }

    SlotButton {
        id: slot
        objectName: "tglSlot"
        anchors.top: hint.bottom
        anchors.topMargin: 16 * panel.s
        title: qsTr("Toggle switch/Continuous trigger")
        checked: shown !== ""
        onClicked: panel.manager.onTglControlClicked()
    }

    // Beside the slot: the card leaves no room below it.
    IntervalSlider {
        objectName: "tglInterval"
        anchors.left: slot.right
        anchors.right: parent.right
        anchors.leftMargin: 24 * panel.s
        anchors.verticalCenter: slot.verticalCenter
        interval: panel.manager ? panel.manager.tglInterval : 1000
        onMoved: panel.manager.tglInterval = interval
    }
}
