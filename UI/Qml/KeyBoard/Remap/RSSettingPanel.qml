import "qrc:/Controls"
import "../../Mouse/Setting/Controls"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// Rapid trigger of a key pair: the key pressed deeper triggers, the other is
// released. One pair at a time.
Item {
    id: panel
    objectName: "rsSettingPanel"

    readonly property var manager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property real s: Skin.scale

    // Where a language's longer texts push the pairs past the card, they
    // scroll beside a scroll bar rather than being cut.
    Flickable {
        id: pairsView
        objectName: "rsPairs"
        width: parent.width * 0.4
        height: parent.height
        contentWidth: width
        contentHeight: pairs.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollBar.vertical: SkinScrollBar {}

        Column {
            id: pairs
            // Clear of the scroll bar.
            width: pairsView.width - 12 * panel.s
            spacing: 16 * panel.s

            Text {
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: qsTr("Add two keys to bind from the preview above")
                color: Skin.current.color3
                font.family: Skin.regular
                font.pixelSize: 13 * panel.s
            }

            Text {
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: qsTr("Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.")
                color: Skin.current.color4
                font.family: Skin.regular
                font.pixelSize: 12 * panel.s
            }

            // Side by side, where the list is wide enough, so that both
            // pairs show under a language's longer texts.
            Flow {
                width: parent.width
                spacing: 32 * panel.s

                BindingPair {
                    objectName: "rsPair1"
                    first: "W"
                    second: "S"
                    on: panel.manager !== null && panel.manager.rsBtn1On
                    onSwitched: {
                        if (wanted && panel.manager.rsBtn2On)
                            panel.manager.rsBtn2On = false
                        panel.manager.rsBtn1On = wanted
                    }
                }

                BindingPair {
                    objectName: "rsPair2"
                    first: "A"
                    second: "D"
                    on: panel.manager !== null && panel.manager.rsBtn2On
                    onSwitched: {
                        if (wanted && panel.manager.rsBtn1On)
                            panel.manager.rsBtn1On = false
                        panel.manager.rsBtn2On = wanted
                    }
                }
            }
        }
    }

    Column {
        id: settings
        anchors.left: pairsView.right
        anchors.leftMargin: 32 * panel.s
        anchors.right: parent.right
        spacing: 16 * panel.s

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
                objectName: "rsQuickTrigger"
                on: panel.manager !== null && panel.manager.rsQuickTriggerBtnOn
                tip: qsTr("Once enabled, it will take effect along with the RT function; you can go to \"Travel\" page to adjust the sensitivity of the RT function")
                onSwitched: panel.manager.rsQuickTriggerBtnOn = !panel.manager.rsQuickTriggerBtnOn
            }
        }

        ActuationSlider {
            objectName: "rsActuation"
            level: panel.manager ? panel.manager.rsLevel : 36
            travel: panel.manager ? panel.manager.physicalTravel : 350
            onMoved: {
                panel.manager.rsLevel = level
                panel.manager.rsActuationHeight = actuation
            }
        }
    }

    SettingsMask {
        objectName: "rsMask"
        anchors.fill: settings
        visible: panel.manager !== null && !panel.manager.rsBtn1On && !panel.manager.rsBtn2On
    }
}
