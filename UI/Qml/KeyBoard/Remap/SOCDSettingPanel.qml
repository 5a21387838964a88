import "qrc:/Controls"
import "../../Mouse/Setting/Controls"
import QtQuick 2.15

// SOCD of the key pairs: how two opposing keys pressed together resolve.
// Both pairs may be on.
Item {
    id: panel
    objectName: "socdSettingPanel"

    readonly property var manager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property real s: Skin.scale
    readonly property bool priorityMode: manager !== null && manager.socdMode === 2
    readonly property var modes: [
        { "mode": 1, "title": QT_TR_NOOP("Subsequently overwrite"),
          "text": QT_TR_NOOP("The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.") },
        { "mode": 2, "title": QT_TR_NOOP("Absolute priority trigger"),
          "text": QT_TR_NOOP("One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed") },
        { "mode": 3, "title": QT_TR_NOOP("Conflict"),
          "text": QT_TR_NOOP("When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.") }
    ]

    Column {
        id: pairs
        width: parent.width * 0.3
        spacing: 12 * panel.s

        Text {
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: qsTr("Add two keys to bind from the preview above")
            color: Skin.current.color3
            font.family: Skin.regular
            font.pixelSize: 13 * panel.s
        }

        BindingPair {
            objectName: "socdPair1"
            first: "W"
            second: "S"
            on: panel.manager !== null && panel.manager.socdBtn1On
            onSwitched: panel.manager.socdBtn1On = wanted
        }

        PriorityChoice {
            objectName: "socdPriority1"
            enabled: panel.priorityMode && panel.manager.socdBtn1On
            chosen: panel.manager ? panel.manager.priorityTrigger1 : 0
            onChoose: panel.manager.priorityTrigger1 = key
        }

        BindingPair {
            objectName: "socdPair2"
            first: "A"
            second: "D"
            on: panel.manager !== null && panel.manager.socdBtn2On
            onSwitched: panel.manager.socdBtn2On = wanted
        }

        PriorityChoice {
            objectName: "socdPriority2"
            enabled: panel.priorityMode && panel.manager.socdBtn2On
            chosen: panel.manager ? panel.manager.priorityTrigger2 : 0
            onChoose: panel.manager.priorityTrigger2 = key
        }
    }

    Column {
        id: settings
        anchors.left: pairs.right
        anchors.leftMargin: 32 * panel.s
        anchors.right: parent.right
        spacing: 6 * panel.s

        Row {
            spacing: 12 * panel.s

            Repeater {
                model: panel.modes

                Rectangle {
                    objectName: "socdMode" + modelData.mode
                    readonly property bool checked: panel.manager !== null && panel.manager.socdMode === modelData.mode
                    width: modeTitle.implicitWidth + 24 * panel.s
                    height: 30 * panel.s
                    radius: 6 * panel.s
                    color: checked ? Skin.current.themeOneColor9 : Skin.current.color6
                    border.width: checked ? 1 : 0
                    border.color: Skin.current.auxiliaryColor

                    Text {
                        id: modeTitle
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: qsTr(modelData.title)
                        color: parent.checked ? Skin.current.auxiliaryColor : Skin.current.color2
                        font.family: Skin.medium
                        font.pixelSize: 13 * panel.s
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: panel.manager.socdMode = modelData.mode
                    }
                }
            }
        }

        Text {
            objectName: "socdModeText"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: panel.manager ? qsTr(panel.modes[Math.max(0, Math.min(2, panel.manager.socdMode - 1))].text) : ""
            color: Skin.current.color4
            font.family: Skin.regular
            font.pixelSize: 12 * panel.s
        }

        // The switches beside the actuation point: the card leaves no room
        // for them one under the other.
        Row {
            spacing: 32 * panel.s

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * panel.s

                Row {
                    spacing: 12 * panel.s

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: qsTr("Quick trigger")
                        color: Skin.current.color2
                        font.family: Skin.medium
                        font.pixelSize: 14 * panel.s
                    }

                    ToggleSwitch {
                        objectName: "socdQuickTrigger"
                        on: panel.manager !== null && panel.manager.socdQuickTriggerBtnOn
                        tip: qsTr("Once enabled, it will take effect along with the RT function; you can go to \"Travel\" page to adjust the sensitivity of the RT function")
                        onSwitched: panel.manager.socdQuickTriggerBtnOn = !panel.manager.socdQuickTriggerBtnOn
                    }
                }

                Row {
                    spacing: 12 * panel.s

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: qsTr("Both keys trigger simultaneously when fully bottomed out")
                        color: Skin.current.color2
                        font.family: Skin.medium
                        font.pixelSize: 14 * panel.s
                    }

                    ToggleSwitch {
                        objectName: "socdSimultaneous"
                        on: panel.manager !== null && panel.manager.simultaneousTriggerBtnOn
                        onSwitched: panel.manager.simultaneousTriggerBtnOn = !panel.manager.simultaneousTriggerBtnOn
                    }
                }
            }

            ActuationSlider {
                objectName: "socdActuation"
                level: panel.manager ? panel.manager.socdLevel : 36
                travel: panel.manager ? panel.manager.physicalTravel : 350
                onMoved: {
                    panel.manager.socdLevel = level
                    panel.manager.socdActuationHeight = actuation
                }
            }
        }
    }

    SettingsMask {
        objectName: "socdMask"
        anchors.fill: settings
        visible: panel.manager !== null && !panel.manager.socdBtn1On && !panel.manager.socdBtn2On
    }
}
