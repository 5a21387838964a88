import "qrc:/Controls"
import "qrc:/Mouse/Setting/Controls"
import QtQuick 2.15
import QtQuick.Controls 2.15

// Theme, window size and the home page's advertisements.
Column {
    id: page

    readonly property real s: Skin.scale

    signal zoomConfirm()

    spacing: 16 * s

    SettingSection {
        title: qsTr("Theme")

        Row {
            spacing: 32 * page.s

            Repeater {
                model: [qsTr("Light"), qsTr("Dark"), qsTr("Use system theme")]

                SettingOption {
                    objectName: "skin" + index
                    text: modelData
                    checked: window.skinMode === index
                    onClicked: {
                        if (index === 2) {
                            window.skinMode = 2
                            themeManager.detectMacSystemTheme()
                            return
                        }
                        themeManager.setCurrentTheme(index === 0 ? "LightTheme.qml" : "DarkTheme.qml")
                        window.skinMode = index
                    }
                }
            }
        }
    }

    SettingSection {
        title: qsTr("Window size") + " " + qsTr("(Adjust window display size)")

        Row {
            spacing: 32 * page.s

            SettingOption {
                objectName: "scaleAutomatic"
                text: qsTr("Automatic")
                checked: !window.isUserControlScale
                onClicked: window.setIsUserControlScale(false)
            }

            SettingOption {
                objectName: "scaleManual"
                text: qsTr("Manual")
                checked: window.isUserControlScale
                onClicked: window.setIsUserControlScale(true)
            }
        }

        Row {
            spacing: 12 * page.s

            // The button shows it is disabled itself; faded, its text would
            // not read.
            Row {
                spacing: 12 * page.s
                enabled: window.isUserControlScale
                opacity: enabled ? 1 : 0.4

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: "80%"
                    color: Skin.current.color5
                    font.family: Skin.regular
                    font.pixelSize: 12 * page.s
                }

                Slider {
                    id: zoom
                    objectName: "zoomSlider"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 260 * page.s
                    from: 80
                    to: 250
                    stepSize: 5
                    snapMode: Slider.SnapAlways
                    value: Math.round(window.userScale * 20) * 5
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: "250%"
                    color: Skin.current.color5
                    font.family: Skin.regular
                    font.pixelSize: 12 * page.s
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: Math.round(zoom.value) + "%"
                    color: Skin.current.color2
                    font.family: Skin.medium
                    font.pixelSize: 14 * page.s
                }
            }

            DialogButton {
                objectName: "zoomConfirm"
                anchors.verticalCenter: parent.verticalCenter
                enabled: window.isUserControlScale
                text: qsTr("Confirm")
                onClicked: {
                    window.setUserScale(zoom.value / 100)
                    window.setScale(zoom.value / 100)
                    page.zoomConfirm()
                }
            }
        }
    }

    SettingSection {
        title: qsTr("Homepage Advertisement Display")

        ToggleSwitch {
            objectName: "homepageAdSwitch"
            on: config_set_HL.homepageAdDisplay
            onSwitched: config_set_HL.writeHomepageAdDisplay(wanted)
        }
    }
}
