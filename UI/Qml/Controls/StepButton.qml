import QtQuick 2.15

// A small square button with a sign on it, for stepping a value.
Rectangle {
    id: step

    property alias text: sign.text
    readonly property real s: Skin.scale

    signal clicked()

    width: 32 * s
    height: 32 * s
    radius: 8 * s
    color: press.containsMouse && enabled ? Skin.current.themeOneColor9 : Skin.current.color6
    opacity: enabled ? 1 : 0.4

    Text {
        id: sign
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: Skin.current.color1
        font.family: Skin.medium
        font.pixelSize: 18 * step.s
    }

    MouseArea {
        id: press
        anchors.fill: parent
        hoverEnabled: true
        enabled: step.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: step.clicked()
    }
}
