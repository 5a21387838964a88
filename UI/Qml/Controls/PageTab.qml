import QtQuick 2.15

// A tab of a page's row of tabs: its caption over a bar drawn while it is
// the current one. As wide as its caption, which a language change or the
// bold font of the current tab makes wider or narrower.
Column {
    id: tab

    property alias text: caption.text
    property bool current: false
    readonly property real s: Skin.scale

    signal clicked()

    spacing: 6 * s

    Text {
        id: caption
        textFormat: Text.PlainText
        color: tab.current ? Skin.current.color1 : Skin.current.color5
        font.family: tab.current ? Skin.bold : Skin.medium
        font.pixelSize: 16 * tab.s

        MouseArea {
            anchors.fill: parent
            anchors.margins: -6 * tab.s
            cursorShape: Qt.PointingHandCursor
            onClicked: tab.clicked()
        }
    }

    // Bound to the caption, not to the column: the column takes its
    // children's widths and would keep the widest it ever had.
    Rectangle {
        width: caption.width
        height: 3 * tab.s
        radius: height / 2
        color: tab.current ? Skin.current.auxiliaryColor : "transparent"
    }
}
