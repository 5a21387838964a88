import "qrc:/Controls"
import QtQuick 2.15

// A round option with its label: shows checked, reports a click, and greys
// its label while it is not enabled.
Row {
    id: option

    property bool checked: false
    property alias text: label.text
    readonly property real s: Skin.scale

    signal clicked()

    spacing: 8 * s

    Rectangle {
        width: 16 * option.s
        height: width
        radius: width / 2
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"
        border.width: option.checked ? 5 * option.s : 1
        border.color: option.checked ? Skin.current.auxiliaryColor : Skin.current.neutral6
        opacity: option.enabled ? 1 : 0.4
    }

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: option.enabled ? Skin.current.color2 : Skin.current.color8
        font.family: Skin.regular
        font.pixelSize: 14 * option.s

        MouseArea {
            anchors.fill: parent
            anchors.leftMargin: -24 * option.s
            enabled: option.enabled
            cursorShape: Qt.PointingHandCursor
            onClicked: option.clicked()
        }
    }
}
