import "qrc:/Controls"
import "../Performance/Controls"
import "Controls"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// How long the device waits unused before it sleeps, in minutes; 255 keeps
// it awake, which some chips offer through a switch.
PanelCard {
    id: panel

    property QtObject manager: null
    property bool offersNeverSleep: false
    // The advice for the mouse's fastest modes, while it is in one.
    property bool advisesShortSleep: false
    readonly property int neverSleeps: 255
    readonly property bool sleeps: manager ? manager.sleepTime !== neverSleeps : false
    // A time the slider cannot hold shows as unset, as the overview shows it,
    // until the user slides to one.
    readonly property bool known: manager ? manager.sleepTime === neverSleeps
                                            || (manager.sleepTime >= sleepSlider.from && manager.sleepTime <= sleepSlider.to)
                                          : false

    title: qsTr("Wireless Sleep Time")
    note: qsTr("The mouse will enter sleep mode if not used within the specified time")

    Text {
        objectName: "sleepAdvice"
        visible: panel.advisesShortSleep
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTr("Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.")
        color: Skin.current.funcColor4
        font.family: Skin.regular
        font.pixelSize: 12 * panel.s
    }

    ShownValues {
        manager: panel.manager
        noteName: "sleepTimeNote"

        Row {
            width: parent.width
            spacing: 12 * panel.s

            // An end the handle sits on is named over the handle already, unless
            // the time is unset.
            Text {
                anchors.verticalCenter: parent.verticalCenter
                opacity: panel.known && Math.round(sleepSlider.value) === sleepSlider.from ? 0 : 1
                textFormat: Text.PlainText
                text: sleepSlider.from + qsTr("min")
                color: Skin.current.color5
                font.family: Skin.regular
                font.pixelSize: 12 * panel.s
            }

            T.Slider {
                id: sleepSlider
                objectName: "sleepTimeSlider"
                width: parent.width - 2 * 60 * panel.s - (neverSleep.visible ? neverSleep.width + 12 * panel.s : 0)
                height: 44 * panel.s
                topPadding: 20 * panel.s
                from: 2
                to: 120
                stepSize: 1
                snapMode: T.Slider.SnapAlways
                enabled: panel.sleeps
                opacity: enabled ? 1 : 0.4
                value: panel.manager ? panel.manager.sleepTime : from
                onPressedChanged: {
                    if (!pressed && panel.manager && !panel.manager.writeSleepTime(Math.round(value)))
                        value = Qt.binding(function() { return panel.manager ? panel.manager.sleepTime : from })
                }

                background: Rectangle {
                    x: sleepSlider.leftPadding
                    y: sleepSlider.topPadding + sleepSlider.availableHeight / 2 - height / 2
                    width: sleepSlider.availableWidth
                    height: 4 * panel.s
                    radius: height / 2
                    color: Skin.current.color6

                    Rectangle {
                        width: sleepSlider.visualPosition * parent.width
                        height: parent.height
                        radius: parent.radius
                        color: Skin.current.auxiliaryColor
                    }
                }

                handle: Rectangle {
                    x: sleepSlider.leftPadding + sleepSlider.visualPosition * (sleepSlider.availableWidth - width)
                    y: sleepSlider.topPadding + sleepSlider.availableHeight / 2 - height / 2
                    width: 16 * panel.s
                    height: width
                    radius: width / 2
                    color: "#FFFFFF"
                    border.width: 3 * panel.s
                    border.color: Skin.current.auxiliaryColor
                }

                // The value, above the handle it follows.
                Text {
                    objectName: "sleepTimeValue"
                    anchors.bottom: sleepSlider.handle.top
                    anchors.bottomMargin: 4 * panel.s
                    anchors.horizontalCenter: sleepSlider.handle.horizontalCenter
                    textFormat: Text.PlainText
                    text: panel.known || sleepSlider.pressed ? Math.round(sleepSlider.value) + qsTr("min") : "\u2013"
                    color: Skin.current.color1
                    font.family: Skin.medium
                    font.pixelSize: 12 * panel.s
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                opacity: panel.known && Math.round(sleepSlider.value) === sleepSlider.to ? 0 : 1
                textFormat: Text.PlainText
                text: sleepSlider.to + qsTr("min")
                color: Skin.current.color5
                font.family: Skin.regular
                font.pixelSize: 12 * panel.s
            }

            ToggleSwitch {
                id: neverSleep
                objectName: "sleepSwitch"
                visible: panel.offersNeverSleep
                anchors.verticalCenter: parent.verticalCenter
                on: panel.sleeps
                tip: qsTr("After turning off, the mouse will no longer automatically enter sleep mode")
                onSwitched: panel.manager.writeSleepTime(wanted ? 10 : panel.neverSleeps)
            }
        }
    }
}
