import "Controls"
import QtQuick 2.15

ParameterSwitchPanel {
    property QtObject manager: null

    title: qsTr("Motion sync")
    note: qsTr("The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability")
    switchName: "motionSyncSwitch"
    value: manager ? manager.motionSync : 0
    onSwitched: manager.setMotionSync(wanted)
}
