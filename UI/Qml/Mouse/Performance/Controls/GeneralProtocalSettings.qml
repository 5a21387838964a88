import "qrc:/Controls"
import QtQuick 2.15

// The communication protocol between the mouse and its receiver.
Column {
    id: settings

    property QtObject manager: null
    readonly property real s: Skin.scale

    width: parent ? parent.width : 0
    spacing: 8 * s

    Text {
        textFormat: Text.PlainText
        text: qsTr("Communication protocol")
        color: Skin.current.color1
        font.family: Skin.medium
        font.pixelSize: 14 * settings.s
    }

    ChoiceRow {
        objectName: "protocol"
        options: [
            {"label": qsTr("Efficient protocol turbo"), "value": 0},
            {"label": qsTr("Initial protocol"), "value": 1}
        ]
        current: settings.manager ? settings.manager.sendPackageType : -1
        onChosen: settings.manager.setSendPackageType(value, true)
    }
}
