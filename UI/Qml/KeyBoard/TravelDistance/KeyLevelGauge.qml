import "qrc:/Controls"
import QtQuick 2.15

// How far the key being pressed is down: a half-circle arc of the level
// 0-255 that changes colour where the key reaches its trigger travel, a
// needle over it, and the level and its length below the needle's pivot.
Item {
    id: gauge
    objectName: "keyLevelGauge"

    property int value: 0
    // Both in 0.01 mm.
    property int physicalTravel: 0
    property int tTravel: 0
    readonly property real s: Skin.scale
    readonly property real maximumLength: Math.round(physicalTravel) / 100
    readonly property real length: value / 255 * maximumLength
    readonly property real travelLevel: maximumLength > 0 ? Math.round(255 * (tTravel / 100) / maximumLength * 100) / 100
                                                          : 255
    // At rest the needle lies on the start of the track.
    readonly property real needleAngle: {
        if (value <= 0)
            return 261
        var angle = 275 + value / 255 * 184
        return angle >= 360 ? angle - 360 : angle
    }
    // At rest (261) and at full (99) the needle dips below its pivot by
    // this angle; the readings stand below where it dips under them.
    readonly property real dip: (270 - 261) * Math.PI / 180
    readonly property color trackColor: Skin.current.color6
    readonly property color belowColor: Skin.current.themeOneColor
    readonly property color reachedColor: Skin.current.funcColor7

    implicitWidth: 240 * s
    // The note takes as many lines as its language needs.
    implicitHeight: note.y + note.height

    onValueChanged: arc.requestPaint()
    onTrackColorChanged: arc.requestPaint()
    onTravelLevelChanged: arc.requestPaint()

    Text {
        id: title
        textFormat: Text.PlainText
        text: qsTr("Key Level Indication")
        color: Skin.current.color1
        font.family: Skin.bold
        font.pixelSize: 14 * gauge.s
    }

    Canvas {
        id: arc
        objectName: "keyLevelArc"
        readonly property real radius: Math.min(width / 2, height) - 10 * gauge.s
        anchors.horizontalCenter: parent.horizontalCenter
        // The track's outer edge lies 9 below the top: as far below the title.
        y: title.height
        width: 190 * gauge.s
        height: 100 * gauge.s
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 12 * gauge.s
            ctx.lineCap = "round"
            var cx = width / 2
            var cy = height
            ctx.strokeStyle = gauge.trackColor
            ctx.beginPath()
            ctx.arc(cx, cy, radius, Math.PI, 2 * Math.PI)
            ctx.stroke()
            if (gauge.value <= 0)
                return
            ctx.strokeStyle = gauge.value < gauge.travelLevel ? gauge.belowColor : gauge.reachedColor
            ctx.beginPath()
            ctx.arc(cx, cy, radius, Math.PI, Math.PI + gauge.value / 255 * Math.PI)
            ctx.stroke()
        }

        Rectangle {
            id: needle
            objectName: "keyLevelNeedle"
            x: arc.width / 2 - width / 2
            y: arc.height - height
            width: 3 * gauge.s
            height: arc.radius - 14 * gauge.s
            radius: width / 2
            color: Skin.current.color2
            transformOrigin: Item.Bottom
            rotation: gauge.needleAngle
        }
    }

    Row {
        id: readings
        anchors.horizontalCenter: arc.horizontalCenter
        y: arc.y + arc.height + width / 2 * Math.tan(gauge.dip) + needle.width / 2 / Math.cos(gauge.dip)
           + 4 * gauge.s
        spacing: 6 * gauge.s

        Text {
            id: level
            objectName: "keyLevelValue"
            textFormat: Text.PlainText
            text: "~" + gauge.value
            color: Skin.current.color1
            font.family: Skin.figures
            font.pixelSize: 20 * gauge.s
        }

        Text {
            objectName: "keyLevelLength"
            anchors.baseline: level.baseline
            textFormat: Text.PlainText
            text: "(≈" + gauge.length.toFixed(2) + "mm)"
            color: Skin.current.color5
            font.family: Skin.regular
            font.pixelSize: 12 * gauge.s
        }
    }

    Text {
        x: arc.x
        anchors.top: arc.bottom
        anchors.topMargin: 4 * gauge.s
        textFormat: Text.PlainText
        text: "0"
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 11 * gauge.s
    }

    Text {
        x: arc.x + arc.width - width
        anchors.top: arc.bottom
        anchors.topMargin: 4 * gauge.s
        textFormat: Text.PlainText
        text: "255"
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 11 * gauge.s
    }

    Text {
        id: note
        objectName: "gaugeNote"
        anchors.top: readings.bottom
        anchors.topMargin: 2 * gauge.s
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("Illustration is not displayed correctly,is for reference only")
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 10 * gauge.s
    }
}
