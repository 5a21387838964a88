import QtQuick 2.15

// The panel every dialog of the main window shares: a title, its content,
// and a row of buttons at the bottom right. It sits centred above its mask,
// keeps clicks from reaching the mask, and opens and closes only when told.
Rectangle {
    id: frame

    property alias title: heading.text
    property bool closable: false
    default property alias content: slot.data
    property alias buttons: footer.data
    readonly property real s: Skin.scale

    signal opened()
    signal closeClicked()

    function open() {
        visible = true
        opened()
    }

    function close() {
        visible = false
    }

    visible: false
    anchors.centerIn: parent
    width: 440 * s
    height: 24 * s + heading.height + 16 * s + slot.height + (footer.height > 0 ? 28 * s + footer.height : 0) + 24 * s
    radius: 16 * s
    color: Skin.current.color7
    border.width: 1
    border.color: Skin.current.color6

    // Clicks on the panel stay with the panel.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Text {
        id: heading
        textFormat: Text.PlainText
        x: 28 * frame.s
        y: 24 * frame.s
        width: frame.width - 2 * x - (frame.closable ? 28 * frame.s : 0)
        // A notice's title may be a sentence.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Skin.current.color1
        font.family: Skin.bold
        font.pixelSize: 18 * frame.s
    }

    Image {
        visible: frame.closable
        width: 20 * frame.s
        height: 20 * frame.s
        anchors.right: parent.right
        anchors.rightMargin: 22 * frame.s
        anchors.verticalCenter: heading.verticalCenter
        sourceSize: Qt.size(width, height)
        source: closeArea.containsMouse ? Skin.current.close_hover : Skin.current.close_normal

        MouseArea {
            id: closeArea
            anchors.fill: parent
            anchors.margins: -6 * frame.s
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: frame.closeClicked()
        }
    }

    Item {
        id: slot
        x: 28 * frame.s
        anchors.top: heading.bottom
        anchors.topMargin: 16 * frame.s
        width: frame.width - 2 * x
        height: childrenRect.height
    }

    Row {
        id: footer
        anchors.right: parent.right
        anchors.rightMargin: 28 * frame.s
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24 * frame.s
        spacing: 12 * frame.s
    }
}
