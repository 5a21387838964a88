import "qrc:/Controls"
import "qrc:/Mouse/Setting/Controls"
import QtQuick 2.15
import QtQuick.Controls 2.15

// The travel panel below the on-screen keyboard: the trigger travel and RT
// mode of the selected keys and, in the internet-bar edition, the global
// rapid-trigger presets. It shows the travel page manager's values and
// calls its operations; the manager decides what reaches the keyboard.
Row {
    id: panel
    objectName: "travelDistancePanel"

    property var manager: null
    property bool internetBar: false
    property int pageIndex: 5
    readonly property real s: Skin.scale
    readonly property var presetColors: ["#F8A7A7", "#FFC369", "#84EDCD", "#97B9FF"]

    readonly property real presetWidth: internetBar ? 180 * s + spacing : 0
    // Room for the preset column where it is shown.
    readonly property real cardHeight: (internetBar ? 230 : 140) * s

    spacing: 16 * s

    Rectangle {
        id: travelCard
        objectName: "travelCard"
        width: (panel.width - panel.spacing - panel.presetWidth) / 2
        height: panel.cardHeight
        radius: 12 * panel.s
        color: Skin.current.color7

        Column {
            x: 24 * panel.s
            y: 20 * panel.s
            width: parent.width - 48 * panel.s
            spacing: 12 * panel.s

            Text {
                textFormat: Text.PlainText
                text: qsTr("Set trigger stroke")
                color: Skin.current.color1
                font.family: Skin.bold
                font.pixelSize: 16 * panel.s
            }

            Row {
                width: parent.width
                spacing: 12 * panel.s

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: panel.internetBar ? "0.1" : "0.05"
                    color: Skin.current.color5
                    font.family: Skin.regular
                    font.pixelSize: 12 * panel.s
                }

                Slider {
                    id: travelSlider
                    objectName: "travelSlider"
                    width: parent.width - 2 * 48 * panel.s
                    height: 44 * panel.s
                    topPadding: 20 * panel.s
                    from: panel.manager ? panel.manager.minimumSensitivity / 10 : 0.05
                    to: panel.manager ? panel.manager.maximumSensitivity / 100 : 3.3
                    // 0.01 mm steps up to 0.30 mm, 0.05 mm above.
                    stepSize: value <= 0.3 ? 0.01 : 0.05
                    snapMode: Slider.SnapOnRelease
                    value: panel.manager ? panel.manager.travel / 100 : from
                    onPressedChanged: {
                        if (pressed || !panel.manager)
                            return
                        panel.manager.setTriggerTravel(Math.round(value * 100))
                        value = Qt.binding(function() { return panel.manager ? panel.manager.travel / 100 : from })
                    }

                    background: Rectangle {
                        x: travelSlider.leftPadding
                        y: travelSlider.topPadding + travelSlider.availableHeight / 2 - height / 2
                        width: travelSlider.availableWidth
                        height: 4 * panel.s
                        radius: height / 2
                        color: Skin.current.color6

                        Rectangle {
                            width: travelSlider.visualPosition * parent.width
                            height: parent.height
                            radius: parent.radius
                            color: Skin.current.auxiliaryColor
                        }
                    }

                    handle: Rectangle {
                        x: travelSlider.leftPadding + travelSlider.visualPosition * (travelSlider.availableWidth - width)
                        y: travelSlider.topPadding + travelSlider.availableHeight / 2 - height / 2
                        width: 16 * panel.s
                        height: width
                        radius: width / 2
                        color: "#FFFFFF"
                        border.width: 3 * panel.s
                        border.color: Skin.current.auxiliaryColor

                        Text {
                            objectName: "travelValue"
                            anchors.bottom: parent.top
                            anchors.bottomMargin: 4 * panel.s
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            // 1.50 shows as 1.5.
                            text: (Math.round(travelSlider.value * 100) / 100) + " mm"
                            color: Skin.current.color1
                            font.family: Skin.medium
                            font.pixelSize: 12 * panel.s
                        }
                    }
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: "3.3"
                    color: Skin.current.color5
                    font.family: Skin.regular
                    font.pixelSize: 12 * panel.s
                }
            }
        }
    }

    Rectangle {
        id: rtCard
        objectName: "rtModeCard"
        width: travelCard.width
        height: panel.cardHeight
        radius: 12 * panel.s
        color: Skin.current.color7

        Column {
            x: 24 * panel.s
            y: 20 * panel.s
            width: parent.width - 48 * panel.s
            spacing: 12 * panel.s

            Item {
                width: parent.width
                height: rtTitle.height

                Text {
                    id: rtTitle
                    textFormat: Text.PlainText
                    text: qsTr("RT mode")
                    color: Skin.current.color1
                    font.family: Skin.bold
                    font.pixelSize: 16 * panel.s
                }

                // Follows the manager; every change of it, the user's or the
                // manager's own, is handed back to the manager, which writes
                // it only where the keys do not hold it.
                ToggleSwitch {
                    id: rtSwitch
                    objectName: "rtModeSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    on: panel.manager ? panel.manager.conRTriggerSwitch : false
                    onSwitched: panel.manager.conRTriggerSwitch = wanted
                    onOnChanged: if (panel.manager) panel.manager.setCRTSwitch(on)
                }
            }

            Text {
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: qsTr("Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key")
                color: Skin.current.color5
                font.family: Skin.regular
                font.pixelSize: 12 * panel.s
            }
        }
    }

    Rectangle {
        objectName: "presetCard"
        visible: panel.internetBar
        width: 180 * panel.s
        height: panel.cardHeight
        radius: 12 * panel.s
        color: Skin.current.color7

        Column {
            x: 20 * panel.s
            y: 20 * panel.s
            width: parent.width - 40 * panel.s
            spacing: 10 * panel.s

            Text {
                textFormat: Text.PlainText
                text: qsTr("RT toggle key")
                color: Skin.current.color1
                font.family: Skin.bold
                font.pixelSize: 16 * panel.s
            }

            Repeater {
                model: 4

                Rectangle {
                    id: preset
                    objectName: "presetButton" + index
                    readonly property bool checked: panel.manager !== null && panel.manager.globalRTConfigID === index
                    readonly property int sensitivity: panel.manager ? [panel.manager.globalRT0, panel.manager.globalRT1,
                                                                        panel.manager.globalRT2, 0][index] : 0
                    width: parent.width
                    height: 30 * panel.s
                    radius: height / 2
                    color: checked ? panel.presetColors[index] : Skin.current.color6

                    Text {
                        objectName: "presetLabel"
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: index === 3 ? qsTr("Customize") : "≈" + (preset.sensitivity / 100).toFixed(1) + "mm"
                        color: preset.checked ? "#FFFFFF" : Skin.current.color2
                        font.family: Skin.medium
                        font.pixelSize: 12 * panel.s
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            panel.manager.globalRTConfigID = index
                            panel.manager.writeGlobalRTConfigID(index)
                            if (index < 3)
                                panel.manager.symmetric = true
                        }
                    }
                }
            }
        }
    }
}
