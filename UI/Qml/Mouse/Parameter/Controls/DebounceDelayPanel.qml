import "qrc:/Controls"
import "qrc:/Mouse/Performance/Controls"
import QtQuick 2.15

// The buttons' debounce delays, press and lift on two tabs: a slider over
// the delays offered, whose labels can be clicked too. A delay between two
// offered ones shows as the next one up.
PanelCard {
    id: panel

    property QtObject manager: null
    // The delays offered, in milliseconds, ascending.
    property var delays: []
    // The labels under the slider.
    property var labelled: []
    property int tab: 0
    readonly property int delay: manager ? (tab === 0 ? manager.buttonPressDelay : manager.btnLiftDelay) : 0

    function placeOf(value) {
        for (var i = 0; i < delays.length; ++i) {
            if (delays[i] >= value)
                return i
        }
        return delays.length - 1
    }

    function write(value) {
        if (tab === 0)
            manager.setBtnPressDelay(value)
        else
            manager.setBtnLiftDelay(value)
        delaySlider.value = Qt.binding(function() { return panel.placeOf(panel.delay) })
    }

    title: qsTr("Button debounce delay(ms)")

    ChoiceRow {
        objectName: "debounceTab"
        options: [{"label": qsTr("Press debounce delay"), "value": 0},
                  {"label": qsTr("Lift debounce delay"), "value": 1}]
        current: panel.tab
        onChosen: panel.tab = value
    }

    ParameterSlider {
        id: delaySlider
        objectName: "debounceSlider"
        width: parent.width
        from: 0
        to: Math.max(1, panel.delays.length - 1)
        stepSize: 1
        value: panel.placeOf(panel.delay)
        shown: panel.delays.length > 0 ? panel.delays[Math.round(value)] + "ms" : ""
        onPressedChanged: {
            if (!pressed)
                panel.write(panel.delays[Math.round(value)])
        }
    }

    TickLabels {
        objectName: "debounceMark"
        width: delaySlider.availableWidth
        x: delaySlider.leftPadding
        values: panel.labelled
        placeOf: function(value) { return panel.placeOf(value) / Math.max(1, panel.delays.length - 1) }
        onPicked: panel.write(value)
    }

    Text {
        objectName: "debounceLowHint"
        visible: panel.delay === 0
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTr("Low anti-shake delay may bring the risk of automatic triggering")
        color: Skin.current.funcColor4
        font.family: Skin.regular
        font.pixelSize: 12 * panel.s
    }
}
