import "qrc:/Controls"
import QtQuick 2.15

// Stands in for an overview's lists while the device is read for them.
Text {
    id: busy

    property var manager: null
    readonly property real s: Skin.scale

    objectName: "overviewBusy"
    visible: !!manager && manager.busy
    x: 30 * s
    textFormat: Text.PlainText
    text: qsTr("Reading the device…")
    color: Skin.current.color3
    font.family: Skin.regular
    font.pixelSize: 14 * busy.s
}
