import "qrc:/Controls"
import QtQuick 2.15

// The battery life the mouse is expected to reach with the settings above.
PanelCard {
    id: control

    property QtObject manager: null
    readonly property string life: manager ? manager.batteryLife : ""

    title: qsTr("Battery life")
    note: qsTr("An estimate for a full charge with the settings above.")

    Text {
        objectName: "batteryLife"
        textFormat: Text.PlainText
        text: control.life !== "" ? "~" + control.life : qsTr("No estimate is known for this mouse with these settings.")
        color: control.life !== "" ? Skin.current.auxiliaryColor : Skin.current.color5
        font.family: control.life !== "" ? Skin.figures : Skin.regular
        font.pixelSize: (control.life !== "" ? 28 : 14) * control.s
    }
}
