import "Controls"
import QtQuick 2.15

ParameterSwitchPanel {
    property QtObject manager: null

    title: qsTr("Ripple correction")
    note: qsTr("Adjust the jitter of the mouse under high DPI to smoothly control the movement speed")
    switchName: "rippleCorrectionSwitch"
    value: manager ? manager.rippleCorrection : 0
    onSwitched: manager.setRippleCorrection(wanted)
}
