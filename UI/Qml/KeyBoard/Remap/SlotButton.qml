import "qrc:/Controls"
import QtQuick 2.15

// A slot of the MT and TGL editors: what it holds, as a text or an icon, a
// click dropping the carried character into it. The carried tile follows
// the pointer over it.
Rectangle {
    id: slot

    property string title: ""
    // A text, an icon path ("Characters" in it), or nothing.
    property string shown: ""
    property bool checked: false
    readonly property var manager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property real s: Skin.scale

    signal clicked()

    // Wide enough for its whole title.
    width: Math.max(120 * s, heading.implicitWidth + 24 * s)
    height: 88 * s
    radius: 8 * s
    color: checked ? Skin.current.themeOneColor9 : Skin.current.color6
    border.width: checked ? 1 : 0
    border.color: Skin.current.auxiliaryColor

    Text {
        id: heading
        anchors.top: parent.top
        anchors.topMargin: 8 * slot.s
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        text: slot.title
        color: Skin.current.color3
        font.family: Skin.regular
        font.pixelSize: 12 * slot.s
    }

    Text {
        objectName: slot.objectName + "Text"
        visible: slot.shown.indexOf("Characters") < 0
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 10 * slot.s
        width: parent.width - 12 * slot.s
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: slot.shown
        color: Skin.current.auxiliaryColor
        font.family: Skin.medium
        font.pixelSize: 16 * slot.s
    }

    Image {
        visible: slot.shown.indexOf("Characters") >= 0
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 10 * slot.s
        width: 24 * slot.s
        height: width
        sourceSize: Qt.size(width, height)
        // Slots name the light theme's picture; the dark theme has its own.
        source: visible ? (Skin.dark ? slot.shown.replace("_day.svg", "_dark.svg") : slot.shown) : ""
    }

    HoverHandler {
        onPointChanged: {
            if (slot.manager && point.position !== undefined) {
                const global = slot.mapToGlobal(point.position.x, point.position.y)
                slot.manager.x = global.x
                slot.manager.y = global.y
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: slot.clicked()
    }
}
