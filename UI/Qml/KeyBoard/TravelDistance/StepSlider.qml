import "qrc:/Controls"
import QtQuick 2.15

// A slider in steps between a minus and a plus button, horizontal or
// vertical (the plus on top). It only reports: the owner holds value and
// decides what a drag, its release and a button do. While dragged, the
// handle shows the dragged position. A value not known (things that
// differ) shows dimmed, with "Differs" in place of its handle and value,
// until dragged; its buttons have nothing to step from.
Item {
    id: slider

    property bool vertical: false
    property real from: 0
    property real to: 1
    property real stepSize: 1
    property real value: from
    property bool known: true
    readonly property bool valueShown: known || area.pressed
    property string valueText: ""
    property string fromLabel: ""
    property string toLabel: ""
    // Vertical only: the second label at each end, beside the track.
    property string fromNote: ""
    property string toNote: ""
    readonly property real s: Skin.scale
    readonly property real shownValue: area.pressed ? dragValue : value
    readonly property real fraction: to > from ? Math.max(0, Math.min(1, (shownValue - from) / (to - from))) : 0
    property real dragValue: from
    // Vertical: the end labels stand left of the track, the notes and the
    // value right of it; the value stays between the notes and inside the
    // slider, so that none covers another or runs past the card.
    readonly property real labelsWidth: Math.max(fromLabelText.implicitWidth, toLabelText.implicitWidth)
    readonly property real labelGap: 10 * s

    signal dragged(real value)
    signal released(real value)
    signal stepped(int direction)

    // A position along the track as a value on a step, never below from.
    function valueAt(pos, length) {
        var raw = from + Math.max(0, Math.min(1, pos / length)) * (to - from)
        var stepped = from + Math.round((raw - from) / stepSize) * stepSize
        return Number(Math.max(from, Math.min(to, stepped)).toFixed(4))
    }

    implicitWidth: vertical ? 110 * s : 320 * s
    implicitHeight: vertical ? 200 * s : 56 * s

    StepButton {
        id: minus
        objectName: slider.objectName + "Minus"
        text: "-"
        enabled: slider.known
        width: (slider.vertical ? 20 : 24) * slider.s
        height: width
        x: slider.vertical ? track.x + (track.width - width) / 2 : 0
        y: slider.vertical ? slider.height - height : track.y + track.height / 2 - height / 2
        onClicked: slider.stepped(-1)
    }

    StepButton {
        id: plus
        objectName: slider.objectName + "Plus"
        text: "+"
        enabled: slider.known
        width: (slider.vertical ? 20 : 24) * slider.s
        height: width
        x: slider.vertical ? track.x + (track.width - width) / 2 : slider.width - width
        y: slider.vertical ? 0 : track.y + track.height / 2 - height / 2
        onClicked: slider.stepped(1)
    }

    Rectangle {
        id: track
        objectName: slider.objectName + "Track"
        readonly property real length: slider.vertical ? height : width
        x: slider.vertical ? Math.max(slider.labelsWidth + slider.labelGap, (plus.width - width) / 2)
                           : minus.width + 14 * slider.s
        y: slider.vertical ? plus.height + 6 * slider.s : 24 * slider.s
        width: slider.vertical ? 4 * slider.s : slider.width - 2 * x
        height: slider.vertical ? slider.height - 2 * y : 4 * slider.s
        radius: 2 * slider.s
        color: Skin.current.color6
        opacity: slider.valueShown ? 1 : 0.4

        Rectangle {
            visible: slider.valueShown
            x: 0
            y: slider.vertical ? parent.height * (1 - slider.fraction) : 0
            width: slider.vertical ? parent.width : parent.width * slider.fraction
            height: slider.vertical ? parent.height * slider.fraction : parent.height
            radius: parent.radius
            color: Skin.current.auxiliaryColor
        }

        Rectangle {
            id: handle
            objectName: slider.objectName + "Handle"
            visible: slider.valueShown
            width: 14 * slider.s
            height: width
            radius: width / 2
            x: slider.vertical ? (parent.width - width) / 2 : parent.width * slider.fraction - width / 2
            y: slider.vertical ? parent.height * (1 - slider.fraction) - height / 2 : (parent.height - height) / 2
            color: "#FFFFFF"
            border.width: 3 * slider.s
            border.color: Skin.current.auxiliaryColor
        }

        Text {
            id: valueLabel
            objectName: slider.objectName + "Value"
            visible: slider.valueShown
            // Vertical: between the notes, whatever the handle's place.
            readonly property real lowest: fromNoteText.visible ? fromNoteText.y - track.y - height - 2 * slider.s
                                                                : track.height - height
            readonly property real highest: toNoteText.visible ? toNoteText.height + 2 * slider.s : 0
            x: slider.vertical ? handle.x + handle.width + 6 * slider.s : handle.x + handle.width / 2 - width / 2
            y: slider.vertical ? Math.max(highest, Math.min(lowest, handle.y + handle.height / 2 - height / 2))
                               : handle.y - height - 4 * slider.s
            width: slider.vertical ? slider.width - track.x - x : implicitWidth
            fontSizeMode: slider.vertical ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: 8 * slider.s
            textFormat: Text.PlainText
            text: slider.valueText
            color: Skin.current.color1
            font.family: Skin.medium
            font.pixelSize: 11 * slider.s
        }

        MouseArea {
            id: area
            anchors.fill: parent
            anchors.margins: -10 * slider.s
            cursorShape: Qt.PointingHandCursor
            function follow(mouse) {
                var pos = slider.vertical ? track.height - (mouse.y - 10 * slider.s)
                                          : mouse.x - 10 * slider.s
                slider.dragValue = slider.valueAt(pos, track.length)
                slider.dragged(slider.dragValue)
            }
            onPressed: follow(mouse)
            onPositionChanged: follow(mouse)
            onReleased: slider.released(slider.dragValue)
        }
    }

    DiffersNote {
        objectName: slider.objectName + "Differs"
        visible: !slider.valueShown
        x: slider.vertical ? track.x + track.width + 8 * slider.s : track.x + (track.width - width) / 2
        y: slider.vertical ? track.y + (track.height - height) / 2 : track.y - height - 8 * slider.s
    }

    component EndText: Text {
        property bool atEnd: false
        property bool note: false
        objectName: slider.objectName + (atEnd ? "To" : "From") + (note ? "Note" : "Label")
        visible: text !== ""
        x: slider.vertical ? (note ? track.x + 14 * slider.s : track.x - width - slider.labelGap)
                           : (atEnd ? track.x + track.width - width : track.x)
        y: slider.vertical ? (atEnd ? track.y : track.y + track.height - height)
                           : track.y + track.height + 6 * slider.s
        textFormat: Text.PlainText
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 11 * slider.s
    }

    EndText { id: fromLabelText; text: slider.fromLabel }
    EndText { id: toLabelText; text: slider.toLabel; atEnd: true }
    EndText { id: fromNoteText; text: slider.fromNote; note: true }
    EndText { id: toNoteText; text: slider.toNote; atEnd: true; note: true }
}
