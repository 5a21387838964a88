import "qrc:/Controls"
import QtQuick 2.15

// The initial trigger travel, the travel's first 0.3 mm, with a mark at
// 0.15 mm below which keys may trigger by themselves. A travel beyond that
// range fills the track and leaves it without handle, value or drag: the
// travel slider sets such a travel. While the travel is unknown (keys that
// differ) it shows dimmed, with "Differs" in place of its handle, until
// dragged. In the internet-bar edition a layer covers it and takes every
// click.
Item {
    id: slider

    property real from: 0.05
    readonly property real to: 0.3
    readonly property real safe: 0.15
    property real value: from
    property bool internetBar: false
    property bool known: true
    readonly property real s: Skin.scale
    readonly property bool valueShown: known || area.pressed
    // Compared in hundredths: the travel comes as hundredths over 100.
    readonly property bool inRange: Math.round(value * 100) <= Math.round(to * 100)
    readonly property bool draggable: inRange || !known
    readonly property real fraction: Math.max(0, Math.min(1, (value - from) / (to - from)))

    signal dragged(real value)
    signal committed(real value)

    function valueAt(x) {
        var v = from + Math.max(0, Math.min(1, x / track.width)) * (to - from)
        return Math.round(v * 100) / 100
    }

    implicitHeight: 56 * s

    Text {
        anchors.verticalCenter: track.verticalCenter
        textFormat: Text.PlainText
        text: slider.internetBar ? "0.1" : "0.05"
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 12 * slider.s
    }

    Rectangle {
        id: track
        objectName: "initialTriggerTrack"
        opacity: slider.valueShown ? 1 : 0.4
        x: 40 * slider.s
        y: 30 * slider.s
        width: slider.width - 2 * x
        height: 4 * slider.s
        radius: height / 2
        color: Skin.current.color6

        Rectangle {
            objectName: "initialTriggerFill"
            width: slider.valueShown ? parent.width * slider.fraction : 0
            height: parent.height
            radius: parent.radius
            color: slider.value >= slider.safe ? Skin.current.auxiliaryColor : Skin.current.funcColor4
        }

        Rectangle {
            objectName: "initialTriggerMark"
            x: parent.width * (slider.safe - slider.from) / (slider.to - slider.from) - width / 2
            y: -4 * slider.s
            width: 2 * slider.s
            height: parent.height + 8 * slider.s
            color: Skin.current.color5
        }

        Rectangle {
            id: handle
            objectName: "initialTriggerHandle"
            visible: slider.valueShown && slider.inRange
            x: parent.width * slider.fraction - width / 2
            y: (parent.height - height) / 2
            width: 16 * slider.s
            height: width
            radius: width / 2
            color: "#FFFFFF"
            border.width: 3 * slider.s
            border.color: Skin.current.auxiliaryColor

            Text {
                objectName: "initialTriggerValue"
                anchors.bottom: parent.top
                anchors.bottomMargin: 4 * slider.s
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: slider.value.toFixed(2)
                color: slider.value >= slider.safe ? Skin.current.color1 : Skin.current.funcColor4
                font.family: Skin.medium
                font.pixelSize: 12 * slider.s
            }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            anchors.margins: -10 * slider.s
            enabled: slider.draggable
            cursorShape: Qt.PointingHandCursor
            onPressed: slider.dragged(slider.valueAt(mouse.x - 10 * slider.s))
            onPositionChanged: slider.dragged(slider.valueAt(mouse.x - 10 * slider.s))
            onReleased: slider.committed(slider.valueAt(mouse.x - 10 * slider.s))
        }
    }

    DiffersNote {
        objectName: "initialTriggerDiffers"
        visible: !slider.valueShown
        x: track.x + (track.width - width) / 2
        y: track.y - height - 10 * slider.s
    }

    Text {
        anchors.verticalCenter: track.verticalCenter
        anchors.right: parent.right
        textFormat: Text.PlainText
        text: "0.3"
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 12 * slider.s
    }

    Rectangle {
        objectName: "initialTriggerCover"
        anchors.fill: parent
        visible: slider.internetBar
        color: Skin.current.color7
        opacity: 0.6

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
    }
}
