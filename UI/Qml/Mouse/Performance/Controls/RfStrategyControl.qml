import QtQuick 2.15

// The RF strategy: let the mouse adapt its radio power, or keep it at the
// maximum.
ChoiceRow {
    id: control

    property QtObject manager: null

    objectName: "rfStrategy"
    options: [
        {"label": qsTr("Adaptive"), "value": 0},
        {"label": qsTr("Maximum RF"), "value": 1}
    ]
    current: manager ? manager.rfStrengthSwitch : -1
    onChosen: manager.setRfStrengthSwitch(value)
}
