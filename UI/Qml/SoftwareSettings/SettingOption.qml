import "qrc:/Controls"
import QtQuick 2.15

// An option with its label: shows checked, reports a click, and greys its
// label while it is not enabled. Round as one of a choice; square as a check
// box, for a switch of its own beside others.
Row {
    id: option

    property bool checked: false
    property bool square: false
    property alias text: label.text
    readonly property real s: Skin.scale

    signal clicked()

    spacing: 8 * s

    Rectangle {
        width: 16 * option.s
        height: width
        radius: option.square ? 3 * option.s : width / 2
        anchors.verticalCenter: parent.verticalCenter
        color: option.square && option.checked ? Skin.current.auxiliaryColor : "transparent"
        border.width: option.checked && !option.square ? 5 * option.s : 1
        border.color: option.checked ? Skin.current.auxiliaryColor : Skin.current.neutral6
        opacity: option.enabled ? 1 : 0.4

        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            radius: width / 4
            visible: option.square && option.checked
            color: "#FFFFFF"
        }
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
