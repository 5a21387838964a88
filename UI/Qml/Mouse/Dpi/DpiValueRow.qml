import "qrc:/Controls"
import QtQuick 2.15

// The resolution of one axis (or both): a step down, the slider over the
// values the mouse accepts, a step up and the number field. Axis 0 sets both
// axes, 1 the X axis, 2 the Y axis.
Item {
    id: row

    property var dpi: null
    property int axis: 0
    property string label
    property int value: 0
    readonly property real s: Skin.scale

    // Typing is kept only while the page shows the level it will be written
    // to: where the mouse moved the page to another level or configuration,
    // the field shows the value held again, with a word why.
    Connections {
        target: row.dpi
        function onGridViewIndexChanged() {
            if (typedText.kept && !row.dpi.typingShown())
                typedText.restore()
        }
    }

    // A level's cell (deleting: its delete) clicked, the field having kept
    // its focus through the press: a typing that would land before the click
    // acts is given back with the word of what the click does; otherwise the
    // edit ends as on any click elsewhere.
    function levelClicked(level, deleting) {
        if (!input.activeFocus)
            return
        if (typedText.kept && !row.dpi.typingOutlivesClick(level, deleting))
            typedText.restore()
        else
            input.focus = false
    }

    // A press on a level that did nothing ends the edit as a press elsewhere
    // does.
    function levelLeft() {
        if (input.activeFocus)
            input.focus = false
    }

    height: 72 * s

    Text {
        id: axisLabel
        visible: row.label !== ""
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 10 * row.s
        width: 20 * row.s
        text: row.label
        color: Skin.current.color1
        font.family: Skin.bold
        font.pixelSize: 14 * row.s
    }

    DpiStepButton {
        id: down
        objectName: "dpiDown"
        anchors.left: axisLabel.visible ? axisLabel.right : parent.left
        anchors.verticalCenter: axisLabel.verticalCenter
        text: "\u2212"
        onClicked: row.dpi.reduceDpiValue(row.axis)
    }

    DpiSlider {
        id: slider
        anchors.left: down.right
        anchors.right: up.left
        anchors.top: parent.top
        anchors.leftMargin: 14 * row.s
        anchors.rightMargin: 14 * row.s
        values: row.dpi ? row.dpi.optionalValueList : []
        midIndex: row.dpi ? row.dpi.midIndex : 0
        maxIndex: row.dpi ? row.dpi.maxIndex : 0
        scaleIndexes: row.dpi ? row.dpi.scaleIndexList : []
        value: row.value
        onPicked: row.dpi.inputDpiValue(row.axis, picked)
    }

    DpiStepButton {
        id: up
        objectName: "dpiUp"
        anchors.right: field.left
        anchors.rightMargin: 14 * row.s
        anchors.verticalCenter: axisLabel.verticalCenter
        text: "+"
        onClicked: row.dpi.addDpiValue(row.axis)
    }

    Rectangle {
        id: field
        objectName: "dpiField"
        anchors.right: parent.right
        anchors.verticalCenter: axisLabel.verticalCenter
        width: 84 * row.s
        height: 34 * row.s
        radius: 8 * row.s
        color: Skin.current.color6
        border.width: input.activeFocus ? 1 : 0
        border.color: Skin.current.accent1

        TextInput {
            id: input
            objectName: "dpiInput"
            // The whole frame is the field: a click on its edge stays in it.
            anchors.fill: parent
            leftPadding: 10 * row.s
            rightPadding: 10 * row.s
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignHCenter
            maximumLength: 5
            validator: IntValidator { bottom: 0; top: 99999 }
            selectByMouse: true
            color: Skin.current.color1
            selectionColor: Skin.current.accent1
            font.family: Skin.figures
            font.pixelSize: 16 * row.s

            // A typed value is kept within what the mouse accepts; the
            // manager snaps it onto its list. The value the mouse takes
            // shows once it has it.
            TypedText {
                id: typedText
                textField: input
                shown: String(row.value)
                // Hidden as the mouse's own switch is read, the field takes
                // no key: the typing is given back, with the word why.
                onHiddenUnderTyping: {
                    if (row.dpi)
                        row.dpi.typingShown()
                    restore()
                }
                onTypingChanged: {
                    if (typing && row.dpi)
                        row.dpi.beginTyping()
                }
                onCommitted: {
                    const typed = parseInt(text)
                    if (!isNaN(typed) && row.dpi)
                        row.dpi.inputTypedDpiValue(row.axis,
                                                   Math.max(row.dpi.minValue, Math.min(row.dpi.maxValue, typed)))
                }
            }
        }
    }
}
