import "qrc:/Controls"
import QtQuick 2.15

// The trigger travel in millimetres. The first 25 pixels of the track
// cover the first 0.25 mm at 0.01 mm a pixel; the rest is even steps of
// 0.05 mm up to the upper end. A drag or a click on the track moves the
// handle; its release or the click reports the travel. In the internet-bar
// edition track clicks are ignored and the handle stays 20 pixels clear of
// the lower end. While the travel is unknown (keys that differ) it shows
// dimmed, with "Differs" in place of its handle, until dragged; there any
// press starts a drag.
Item {
    id: slider

    property real from: 0.05
    property real to: 3.3
    property real value: from
    property bool internetBar: false
    property bool known: true
    readonly property real s: Skin.scale
    readonly property real fineWidth: 25 * s
    readonly property real fineEnd: from + 0.25
    readonly property int coarseSteps: Math.max(1, Math.round((to - fineEnd) / 0.05))
    readonly property real coarseStepWidth: (track.width - fineWidth) / coarseSteps
    readonly property real shownValue: area.pressed ? dragValue : value
    readonly property bool valueShown: known || area.pressed
    property real dragValue: from

    signal dragged(real value)
    signal committed(real value)

    function valueAt(x) {
        var px = Math.max(internetBar ? 20 * s : 0, Math.min(x, track.width))
        if (px <= fineWidth)
            return Math.round((from + Math.round(px / s) * 0.01) * 100) / 100
        var coarse = fineEnd + Math.round((px - fineWidth) / coarseStepWidth) * 0.05
        return Math.round(Math.min(to, coarse) * 100) / 100
    }

    function xOf(v) {
        if (v <= fineEnd)
            return Math.max(0, (v - from) / 0.01 * s)
        return Math.min(track.width, fineWidth + (v - fineEnd) / 0.05 * coarseStepWidth)
    }

    implicitHeight: 56 * s

    Text {
        id: lowLabel
        anchors.verticalCenter: track.verticalCenter
        textFormat: Text.PlainText
        text: slider.internetBar ? "0.1" : "0.05"
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 12 * slider.s
    }

    Rectangle {
        id: track
        objectName: "travelTrack"
        opacity: slider.valueShown ? 1 : 0.4
        x: 40 * slider.s
        y: 30 * slider.s
        width: slider.width - 2 * x
        height: 4 * slider.s
        radius: height / 2
        color: Skin.current.color6

        Rectangle {
            width: slider.valueShown ? handle.x + handle.width / 2 : 0
            height: parent.height
            radius: parent.radius
            color: Skin.current.auxiliaryColor
        }

        Rectangle {
            id: handle
            visible: slider.valueShown
            x: slider.xOf(slider.shownValue) - width / 2
            y: (parent.height - height) / 2
            width: 16 * slider.s
            height: width
            radius: width / 2
            color: "#FFFFFF"
            border.width: 3 * slider.s
            border.color: Skin.current.auxiliaryColor

            Text {
                objectName: "travelValue"
                anchors.bottom: parent.top
                anchors.bottomMargin: 4 * slider.s
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                // 1.50 shows as 1.5.
                text: (Math.round(slider.shownValue * 100) / 100) + " mm"
                color: Skin.current.color1
                font.family: Skin.medium
                font.pixelSize: 12 * slider.s
            }
        }

        MouseArea {
            id: area
            property bool onHandle: false
            anchors.fill: parent
            anchors.margins: -10 * slider.s
            cursorShape: Qt.PointingHandCursor
            function follow(mouse) {
                slider.dragValue = slider.valueAt(mouse.x - 10 * slider.s)
                slider.dragged(slider.dragValue)
            }
            onPressed: {
                onHandle = Math.abs(mouse.x - 10 * slider.s - slider.xOf(slider.value)) <= handle.width
                if (slider.internetBar && slider.known && !onHandle) {
                    mouse.accepted = false
                    return
                }
                follow(mouse)
            }
            onPositionChanged: follow(mouse)
            onReleased: slider.committed(slider.dragValue)
        }
    }

    DiffersNote {
        objectName: "travelDiffers"
        visible: !slider.valueShown
        x: track.x + (track.width - width) / 2
        y: track.y - height - 10 * slider.s
    }

    Text {
        anchors.verticalCenter: track.verticalCenter
        anchors.right: parent.right
        textFormat: Text.PlainText
        text: "3.3"
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 12 * slider.s
    }
}
