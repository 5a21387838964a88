import "Controls"
import QtQuick 2.15

ParameterSwitchPanel {
    property QtObject manager: null

    title: qsTr("Linear correction")
    note: qsTr("Adjust the track deviation and eliminate offset jitter during linear mouse movement")
    switchName: "linearCorrectionSwitch"
    value: manager ? manager.linearCorrection : 0
    onSwitched: manager.setLinearCorrection(wanted)
}
