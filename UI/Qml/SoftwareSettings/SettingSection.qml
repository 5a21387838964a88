import "qrc:/Controls"
import QtQuick 2.15

// One box of a settings page: a heading over its rows.
Rectangle {
    id: section

    property alias title: heading.text
    default property alias content: rows.data
    readonly property real s: Skin.scale

    width: parent ? parent.width : 0
    height: heading.height + rows.height + 44 * s
    radius: 12 * s
    color: Skin.current.color9
    border.width: 1
    border.color: Skin.current.color6

    Text {
        id: heading
        x: 20 * section.s
        y: 16 * section.s
        textFormat: Text.PlainText
        color: Skin.current.color1
        font.family: Skin.medium
        font.pixelSize: 15 * section.s
    }

    Column {
        id: rows
        x: 20 * section.s
        anchors.top: heading.bottom
        anchors.topMargin: 12 * section.s
        width: section.width - 40 * section.s
        spacing: 12 * section.s
    }
}
