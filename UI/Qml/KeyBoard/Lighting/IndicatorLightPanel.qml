import "qrc:/Controls"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// The indicator light: which of its effects is edited (decorative or
// charging), its colour and its brightness.
Item {
    id: panel

    property var manager: null
    readonly property real s: Skin.scale
    // The effect chosen last; choosing it again reads nothing.
    property string chosen: "atmosphere"

    Column {
        id: rows
        width: parent.width
        spacing: 20 * panel.s

        Row {
            id: effects
            spacing: 24 * panel.s

            Repeater {
                model: [
                    { effect: "atmosphere", text: qsTr("Decorative light status") },
                    { effect: "charge", text: qsTr("Charging status") }
                ]

                SkinRadioButton {
                    objectName: "indicator_" + modelData.effect
                    text: modelData.text
                    font.pixelSize: 13 * panel.s
                    checked: panel.manager !== null
                             && (modelData.effect === "charge" ? panel.manager.chargeLight
                                                               : panel.manager.atmosphereLight) !== 0
                    onClicked: {
                        if (panel.chosen === modelData.effect)
                            return
                        panel.chosen = modelData.effect
                        if (modelData.effect === "charge")
                            panel.manager.initChargeDynamicLightMode()
                        else
                            panel.manager.initAtmosphereDynamicLightMode()
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: 32 * panel.s

            CustomRGBPanel {
                objectName: "indicatorColour"
                room: panel.height - effects.height - rows.spacing
                manager: panel.manager
                panelMode: "indicator"
            }

            LightValuePanel {
                objectName: "indicatorBrightness"
                width: 280 * panel.s
                manager: panel.manager
                panelMode: "indicator"
                visible: panel.manager !== null && panel.manager.hasBrightness
            }
        }
    }
}
