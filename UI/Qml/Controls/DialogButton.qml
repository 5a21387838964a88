import QtQuick 2.15

// A dialog's button: the main action filled with the accent colour, the
// other outlined. A disabled one is greyed in the palette rather than faded,
// so that its text still reads in either theme.
Rectangle {
    id: button

    property alias text: label.text
    property bool primary: true
    readonly property real s: Skin.scale
    // As wide as its text and its padding, and no narrower than this.
    property real minimumWidth: 112 * s

    signal clicked()

    implicitWidth: Math.max(minimumWidth, label.implicitWidth + 32 * s)
    implicitHeight: 36 * s
    radius: 8 * s
    color: !enabled ? (primary ? Skin.current.neutral8 : "transparent")
           : primary ? (area.pressed ? Skin.current.accent0 : Skin.current.accent1)
           : (area.containsMouse ? Skin.current.themeOneColor9 : "transparent")
    border.width: primary ? 0 : 1
    border.color: Skin.current.neutral7

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        color: !button.enabled ? Skin.current.neutral4
               : button.primary ? Skin.current.universalWhite : Skin.current.color2
        font.family: Skin.medium
        font.pixelSize: 14 * button.s
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
