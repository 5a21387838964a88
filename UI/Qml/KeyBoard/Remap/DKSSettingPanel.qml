import "qrc:/Controls"
import QtQuick 2.15

// The dynamic keystroke editor: a U-shaped track of the key's travel, down
// the left leg and up the right one, with a round button at each of its four
// positions. Characters dropped on a button are pressed there; the button's
// slider, dragged along the track, sets where they are released. A slider
// snaps to a position 500 ms after it last moved.
Item {
    id: panel
    objectName: "dksSettingPanel"

    readonly property var manager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property real s: Skin.scale
    readonly property bool dark: Skin.dark
    // The track in canvas units: the legs at x 27 and 166 from y 27 down to
    // the centre line y 104, the half circle round (96.5, 104) below it.
    readonly property real cx: 96.5
    readonly property real cy: 104
    readonly property real radius: (193 - 54) / 2
    readonly property real leg: cy - 27
    readonly property real arc: Math.PI * radius
    // Where positions 1-4 stand along the track.
    readonly property var stops: [0, leg + arc / 6, leg + arc * 5 / 6, 2 * leg + arc]
    readonly property var positionWords: ["One", "Two", "Three", "Four"]
    // Slider ends being dragged, along the track; -1 where none is.
    property var dragEnds: [-1, -1, -1]
    // The depth labels' column on each side of the track.
    readonly property real labelWidth: depthMetrics.advanceWidth
    readonly property real labelGap: 8 * s
    property var moving: []
    property real lastAngle: 0
    property real lastY: 0

    TextMetrics {
        id: depthMetrics
        font.family: Skin.regular
        font.pixelSize: 12 * panel.s
        text: "3.3mm"
    }

    function button(position) {
        return [button1, button2, button3, button4][position - 1]
    }

    function activated(position) {
        return manager !== null && manager["roundBtn" + position + "Activated"]
    }

    // 0 at the right end of the half circle, 180 at its left end; above the
    // centre line the left half is 180 and the right half 0.
    function angleOf(x, y) {
        if (y < cy)
            return x < cx ? 180 : 0
        return Math.atan2(y - cy, x - cx) * 180 / Math.PI
    }

    function trackAt(x, y) {
        if (y < cy)
            return x < cx ? Math.max(0, y - 27) : leg + arc + Math.min(leg, cy - y)
        return leg + (180 - angleOf(x, y)) / 180 * arc
    }

    function pointAt(u) {
        if (u <= leg)
            return Qt.point(27, 27 + u)
        if (u <= leg + arc) {
            const a = (180 - (u - leg) / arc * 180) * Math.PI / 180
            return Qt.point(cx + radius * Math.cos(a), cy + radius * Math.sin(a))
        }
        return Qt.point(166, cy - (u - leg - arc))
    }

    function endOf(position) {
        const dragged = dragEnds[position - 1]
        return dragged >= 0 ? dragged : stops[manager["releasePosition" + position] - 1]
    }

    // The sliders a drag at this angle moves.
    function slidersAt(angle) {
        const a1 = activated(1), a2 = activated(2), a3 = activated(3)
        if (!a1 && a2 && a3)
            return [angle > 45 ? 2 : 3]
        if (a1 && !a2 && a3)
            return [angle > 45 ? 1 : 3]
        if (a1 && a2 && !a3)
            return [angle > 170 ? 1 : 2]
        if (a1 && a2 && a3)
            return [angle > 170 ? 1 : angle > 45 ? 2 : 3]
        return [1, 2, 3].filter(activated)
    }

    // Where a slider that came to rest releases its characters.
    function releaseAt(slider, angle, y) {
        if (slider === 1 && angle >= 180 && y < 70)
            return 1
        if (slider === 1 && activated(2))
            return 2
        if (slider <= 2 && angle > 100)
            return 2
        if (slider < 3 && activated(3))
            return 3
        return angle > 0 ? 3 : 4
    }

    function drag(x, y) {
        if (!manager || manager.displayed)
            return
        const angle = angleOf(x, y)
        const sliders = slidersAt(angle)
        const ends = dragEnds.slice()
        for (const slider of sliders)
            ends[slider - 1] = Math.max(stops[slider - 1], trackAt(x, y))
        dragEnds = ends
        moving = Array.from(new Set(moving.concat(sliders)))
        lastAngle = angle
        lastY = y
        track.requestPaint()
        snap.restart()
    }

    function showButton(position, texts) {
        const shown = button(position)
        shown.text1 = texts[0] || ""
        shown.text2 = texts[1] || ""
        shown.text3 = texts[2] || ""
        shown.text4 = texts[3] || ""
    }

    // A panel made anew shows the characters the editor holds.
    Component.onCompleted: {
        if (!manager)
            return
        const record = manager.keyTypeInfo(12)
        for (let position = 1; position <= 4; ++position) {
            const names = []
            for (let slot = 1; slot <= 4; ++slot) {
                const character = record[String(slot)]
                if (character && character["position" + positionWords[position - 1] + "Press"] === 1)
                    names.push(character.name)
            }
            if (names.length > 0)
                showButton(position, names)
        }
    }

    Connections {
        target: panel.manager
        function onResetSlider(position, releasePosition, text1, text2, text3, text4) {
            panel.manager["roundBtn" + position + "Activated"] = true
            panel.showButton(position, [text1, text2, text3, text4])
            if (position <= 3)
                panel.manager["releasePosition" + position] = releasePosition
            track.requestPaint()
        }
        function onReleasePosition1Changed() { track.requestPaint() }
        function onReleasePosition2Changed() { track.requestPaint() }
        function onReleasePosition3Changed() { track.requestPaint() }
        function onRoundBtn1ActivatedChanged() { track.requestPaint() }
        function onRoundBtn2ActivatedChanged() { track.requestPaint() }
        function onRoundBtn3ActivatedChanged() { track.requestPaint() }
    }

    Timer {
        id: snap
        interval: 500
        onTriggered: {
            const angle = panel.lastAngle
            const y = panel.lastY
            const sliders = panel.moving
            panel.moving = []
            panel.dragEnds = [-1, -1, -1]
            for (const slider of sliders)
                panel.manager.dragSlider(panel.button(slider), panel.releaseAt(slider, angle, y))
            track.requestPaint()
        }
    }

    // Beside the track, as far down its legs as on the track.
    Repeater {
        model: [[45, "0.2mm", false], [157, "3.3mm", false], [45, "0.2mm", true], [157, "3.3mm", true]]

        Text {
            objectName: "dksDepth" + index
            x: modelData[2] ? track.x + track.width * track.scale + panel.labelGap
                            : track.x - width - panel.labelGap
            y: track.y + modelData[0] * panel.s * track.scale - height / 2
            textFormat: Text.PlainText
            text: modelData[1]
            color: Skin.current.color4
            font.family: Skin.regular
            font.pixelSize: 12 * panel.s
        }
    }

    DialogButton {
        id: apply
        objectName: "dksApply"
        anchors.right: parent.right
        anchors.top: parent.top
        text: qsTr("Apply")
        enabled: panel.manager !== null && panel.manager.enabled
        onClicked: {
            panel.manager.type = 12
            panel.manager.setKeyInfo()
        }
    }

    // Drawn in its own units and shrunk whole to the card's height, which
    // is less than the track's beneath the keyboard: its buttons, sliders
    // and drags keep their places on it.
    Canvas {
        id: track
        objectName: "dksTrack"
        x: panel.labelWidth + panel.labelGap
        width: 193 * panel.s
        height: 205 * panel.s
        transformOrigin: Item.TopLeft
        scale: Math.min(1, panel.height / height)

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.scale(panel.s, panel.s)
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.lineWidth = 54
            ctx.strokeStyle = Skin.current.color6
            ctx.beginPath()
            ctx.moveTo(27, 27)
            ctx.lineTo(27, panel.cy)
            ctx.arc(panel.cx, panel.cy, panel.radius, Math.PI, 0, true)
            ctx.lineTo(166, 27)
            ctx.stroke()
            if (!panel.manager)
                return
            // Each slider runs from its button to where it releases.
            ctx.lineWidth = 30
            ctx.strokeStyle = Skin.current.auxiliaryColor
            ctx.globalAlpha = 0.5
            for (let position = 1; position <= 3; ++position) {
                if (!panel.activated(position))
                    continue
                const from = panel.stops[position - 1]
                const to = panel.endOf(position)
                ctx.beginPath()
                const start = panel.pointAt(from)
                ctx.moveTo(start.x, start.y)
                for (let u = from; u < to; u += 2) {
                    const point = panel.pointAt(u)
                    ctx.lineTo(point.x, point.y)
                }
                const end = panel.pointAt(to)
                ctx.lineTo(end.x, end.y)
                ctx.stroke()
            }
        }

        Connections {
            target: Skin
            function onCurrentChanged() { track.requestPaint() }
        }

        MouseArea {
            objectName: "dksDragArea"
            anchors.fill: parent
            onPressed: panel.drag(mouse.x / panel.s, mouse.y / panel.s)
            onPositionChanged: panel.drag(mouse.x / panel.s, mouse.y / panel.s)
        }

        DKSRoundButton {
            id: button1
            objectName: "dksButton1"
            position: 1
            activated: panel.activated(1)
            onDragged: panel.drag(atX / panel.s, atY / panel.s)
            onM_clicked: panel.manager.onRoundBtnClicked(button1)
        }

        DKSRoundButton {
            id: button2
            objectName: "dksButton2"
            position: 2
            x: 9 * panel.s
            y: 112 * panel.s
            activated: panel.activated(2)
            onDragged: panel.drag(atX / panel.s, atY / panel.s)
            onM_clicked: panel.manager.onRoundBtnClicked(button2)
        }

        DKSRoundButton {
            id: button3
            objectName: "dksButton3"
            position: 3
            x: parent.width - width - 9 * panel.s
            y: 112 * panel.s
            activated: panel.activated(3)
            onDragged: panel.drag(atX / panel.s, atY / panel.s)
            onM_clicked: panel.manager.onRoundBtnClicked(button3)
        }

        DKSRoundButton {
            id: button4
            objectName: "dksButton4"
            position: 4
            x: parent.width - width
            activated: panel.activated(4)
            onDragged: panel.drag(atX / panel.s, atY / panel.s)
            onM_clicked: panel.manager.onRoundBtnClicked(button4)
        }
    }

    // Right of the track, under "Apply".
    Text {
        objectName: "dksHint"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: apply.bottom
        anchors.leftMargin: track.x + track.width * track.scale + panel.labelGap + panel.labelWidth + 24 * panel.s
        anchors.topMargin: 16 * panel.s
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: qsTr("A key can achieve up to 4 functions based on press and release levels")
        color: Skin.current.color3
        font.family: Skin.regular
        font.pixelSize: 13 * panel.s
    }

    // Over a character that a click would remove.
    Image {
        readonly property point at: panel.manager ? panel.mapFromGlobal(panel.manager.cursorX, panel.manager.cursorY)
                                                  : Qt.point(0, 0)
        visible: panel.manager !== null && panel.manager.cursorVisible
        x: at.x - width / 2
        y: at.y - height / 2
        z: 10
        width: 16 * panel.s
        height: width
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Function/Macro/macro_delete_hover_" + (panel.dark ? "dark" : "day") + ".svg"
    }
}
