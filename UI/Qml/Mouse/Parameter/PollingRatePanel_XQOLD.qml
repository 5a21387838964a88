import "qrc:/Controls"
import "../Setting/Controls"
import "Controls"
import QtQuick 2.15

// Up to 4000 Hz, and the switch that runs the wireless 4K chip at 8000 Hz.
ReportRatePanel {
    id: panel

    rates: [125, 250, 500, 1000, 2000, 4000]

    Row {
        width: parent.width
        spacing: 12 * panel.s

        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTr("OTA type 8000HZ")
            color: Skin.current.color1
            font.family: Skin.medium
            font.pixelSize: 14 * panel.s
        }

        ToggleSwitch {
            objectName: "wireless8kSwitch"
            anchors.verticalCenter: parent.verticalCenter
            on: panel.manager ? panel.manager.wireless8kSwitch : false
            onSwitched: panel.manager.setWireless8kSwitch(wanted ? 1 : 0)
        }
    }

    Text {
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTr("Enabling OTA 8000HZ reporting rate may cause abnormal mouse operation due to computer configuration and CPU resource usage. Please use it with caution (this function speeds up the native wireless 4K chip to 8K)")
        color: Skin.current.funcColor4
        font.family: Skin.regular
        font.pixelSize: 12 * panel.s
    }
}
