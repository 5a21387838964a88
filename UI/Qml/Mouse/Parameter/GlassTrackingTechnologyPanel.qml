import "qrc:/Controls"
import "Controls"
import QtQuick 2.15

// Glass tracking; on a mouse without it a mask covers the panel and takes
// its clicks.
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
    onSwitched: manager.setGlassOver(wanted)

    Rectangle {
        objectName: "glassOverMask"
        parent: panel
        z: 1
        anchors.fill: parent
        visible: panel.manager ? !panel.manager.supGlassOver : false
        radius: panel.radius
        color: Qt.rgba(0, 0, 0, 0.35)

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
        }
    }
}
