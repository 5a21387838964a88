import "qrc:/Controls"
import "../Performance/Controls"
import QtQuick 2.15

// The firmware one part of the mouse runs: its main version and, where it
// has one, the second.
PanelCard {
    id: panel

    property string version: ""
    property string secondVersion: ""

    Text {
        objectName: panel.objectName + "Version"
        visible: panel.version !== ""
        textFormat: Text.PlainText
        text: qsTr("Current version: %1").arg(panel.version)
        color: Skin.current.color3
        font.family: Skin.medium
        font.pixelSize: 14 * panel.s
    }

    Text {
        objectName: panel.objectName + "SecondVersion"
        visible: panel.secondVersion !== ""
        textFormat: Text.PlainText
        text: qsTr("Second firmware: %1").arg(panel.secondVersion)
        color: Skin.current.color3
        font.family: Skin.medium
        font.pixelSize: 14 * panel.s
    }
}
