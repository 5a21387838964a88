import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A counter: minus, the value as an editable number, plus. The buttons step
// within from..to and only from a value one step inside or next to it; a typed number is bounded to fieldFrom..fieldTo before it
// is reported, an emptied field reports fieldFrom, and the field then shows
// the value held again, so what was refused never stays on screen.
Row {
    id: counter

    property int value: 0
    property int from: 0
    property int to: 5
    property int fieldFrom: 0
    property int fieldTo: 100
    readonly property real s: Skin.scale

    signal requested(int wanted)

    function typed(text) {
        var number = text === "" ? counter.fieldFrom : parseInt(text, 10)
        counter.requested(Math.max(counter.fieldFrom, Math.min(counter.fieldTo, number)))
    }

    spacing: 8 * s
    opacity: enabled ? 1 : 0.4

    StepButton {
        objectName: counter.objectName + "Minus"
        text: "-"
        enabled: counter.enabled && counter.value > counter.from && counter.value <= counter.to + 1
        onClicked: counter.requested(counter.value - 1)
    }

    T.TextField {
        id: field
        objectName: counter.objectName + "Field"
        width: 64 * counter.s
        height: 32 * counter.s
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 4
        selectByMouse: true
        validator: IntValidator { bottom: -9999; top: 9999 }
        color: Skin.current.color1
        font.family: Skin.figures
        font.pixelSize: 14 * counter.s

        TypedText {
            textField: field
            shown: String(counter.value)
            onCommitted: counter.typed(text)
        }

        background: Rectangle {
            radius: 8 * counter.s
            color: Skin.current.color7
            border.width: 1
            border.color: field.activeFocus ? Skin.current.auxiliaryColor : Skin.current.color6
        }
    }

    StepButton {
        objectName: counter.objectName + "Plus"
        text: "+"
        enabled: counter.enabled && counter.value < counter.to && counter.value >= counter.from - 1
        onClicked: counter.requested(counter.value + 1)
    }
}
