import "qrc:/Controls"
import QtQuick 2.15
import QtQuick.Controls 2.15

// Chooses the device id an office mouse takes in its receiver, over the
// receiver's slots (true where a device is paired). Choosing one moves the
// flow on once the receiver is found.
ComboBox {
    id: chooser

    property bool limitEnabled: false
    property int limitCount: 2
    readonly property real s: Skin.scale
    readonly property var slotList: pairmanager.deviceIdList

    function entryText(index) {
        var text = qsTr("Device ID") + (index + 1)
        return slotList[index] === true ? text + " " + qsTr("Paired") : text
    }

    function choose() {
        pairmanager.setDeviceId(currentIndex)
        if (pairmanager.pairState === 2)
            pairmanager.setPairState(3)
    }

    model: limitEnabled ? Math.min(limitCount, slotList.length) : slotList.length
    currentIndex: -1
    displayText: currentIndex < 0 ? qsTr("Device ID") : entryText(currentIndex)
    implicitWidth: 240 * s
    implicitHeight: 36 * s
    font.family: Skin.regular
    font.pixelSize: 14 * s

    // The box, its list and its entries in the program's palette.
    contentItem: Text {
        leftPadding: 10 * chooser.s
        text: chooser.displayText
        textFormat: Text.PlainText
        font: chooser.font
        color: Skin.current.color2
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: PopupBackground {}
    popup.background: PopupBackground {}

    delegate: ItemDelegate {
        id: entry
        width: chooser.width
        text: chooser.entryText(index)
        font: chooser.font
        highlighted: chooser.highlightedIndex === index
        contentItem: Text {
            text: entry.text
            textFormat: Text.PlainText
            font: entry.font
            color: Skin.current.color2
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: entry.highlighted ? Skin.current.color6 : "transparent"
        }
    }

    onActivated: choose()

    Connections {
        target: pairmanager
        function onPairStateChanged() {
            if (pairmanager.pairState === 2 && chooser.currentIndex >= 0)
                chooser.choose()
        }
    }
}
