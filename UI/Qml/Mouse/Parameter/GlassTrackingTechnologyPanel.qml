import "qrc:/Controls"
import "Controls"
import QtQuick 2.15

// Glass tracking; on a mouse without it the panel shows disabled, and a
// mask over it takes its clicks.
ParameterSwitchPanel {
    id: panel

    property QtObject manager: null
    property string deviceName: ""
    readonly property bool otherSensor: manager ? manager.hasOtherGlassSensor(deviceName) : false

    title: qsTr("Glass tracking technology")
    note: (otherSensor ? qsTr("Enhance stability of mouse with PAW3955 sensor on glass surface")
                       : qsTr("Enhance stability of mouse with PAW3950 sensor on glass surface"))
          + "\n" + qsTr("It is recommended to disable it on non-glass surface")
    switchName: "glassOverSwitch"
    value: manager ? manager.glassOver : 0
    offered: manager ? manager.supGlassOver : true
    onSwitched: manager.setGlassOver(wanted)

    MouseArea {
        objectName: "glassOverMask"
        parent: panel
        z: 1
        anchors.fill: parent
        visible: !panel.offered
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
    }
}
