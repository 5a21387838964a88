import "qrc:/Controls"
import "../../Mouse/Setting/Controls"
import QtQuick 2.15

// The three performance modes as cards, with how each rates for the WASD
// keys, the other keys and the battery. Hyper Core also shows as chosen
// while the keyboard switches to it by itself on a cable or a charger. While
// the mode of the configuration named is unknown, none is chosen; until it
// is read there, the cards keep their place hidden, with the word of a
// failed read in it.
Item {
    id: page

    property QtObject manager: null
    readonly property real s: Skin.scale
    readonly property bool known: manager !== null && manager.modeKnown
    readonly property bool autoOn: known && manager.autoSupernucleus && (manager.wired || manager.charged)
    // The card shown as chosen: 1 Hyper Core, 2 Fire, 3 Standard; 0 none.
    readonly property int selected: !known ? 0 : (autoOn ? 1 : manager.mode)

    readonly property var cards: [
        { "mode": 1, "title": QT_TR_NOOP("Hyper Core"),
          "text": QT_TR_NOOP("Ultra-high frequency power, extreme performance release"),
          "wasd": "S S S S", "others": "S S S", "battery": "350+h",
          "image": Skin.current.super_mode, "background": Skin.current.super_background },
        { "mode": 2, "title": QT_TR_NOOP("Fire"),
          "text": QT_TR_NOOP("High-frequency power, unleashing top-tier gaming performance"),
          "wasd": "S S S S", "others": "S S", "battery": "450+h",
          "image": Skin.current.power_mode, "background": Skin.current.power_background },
        { "mode": 3, "title": QT_TR_NOOP("Standard"),
          "text": QT_TR_NOOP("Balanced power, efficient performance"),
          "wasd": "S S S", "others": "S S", "battery": "550+h",
          "image": Skin.current.balance_mode, "background": Skin.current.balance_background }
    ]

    Column {
        anchors.fill: parent
        anchors.margins: 24 * page.s
        spacing: 16 * page.s

        Text {
            objectName: "performanceNote"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("*Performance mode adjusts the keyboard response speed, more 'S' means lower delay.")
            color: Skin.current.color5
            font.family: Skin.regular
            font.pixelSize: 12 * page.s
        }

        ShownValues {
            manager: page.manager
            noteName: "performanceModeNote"

            Row {
                id: cardRow
                width: parent.width
                spacing: 16 * page.s

                Repeater {
                    model: page.cards

                    Rectangle {
                        id: card
                        objectName: "performanceCard" + modelData.mode
                        readonly property bool selected: page.selected === modelData.mode
                        width: (cardRow.width - 2 * cardRow.spacing) / 3
                        height: 360 * page.s
                        radius: 12 * page.s
                        color: Skin.current.color7
                        border.width: selected ? 2 * page.s : 1
                        border.color: selected ? Skin.current.auxiliaryColor : Skin.current.color6

                        Image {
                            anchors.fill: parent
                            anchors.margins: card.border.width
                            visible: card.selected
                            source: modelData.background
                            sourceSize: Qt.size(width, height)
                            fillMode: Image.Stretch
                            opacity: 0.9
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: page.manager.setPerformanceMode(modelData.mode)
                        }

                        // The chosen mode's picture, large and faint, in the
                        // corner below its texts and above the strip: never
                        // under a text, whatever the language makes them.
                        Image {
                            readonly property real room: (strip.visible ? strip.y : card.height) - 12 * page.s
                                                         - (texts.y + texts.height + 12 * page.s)
                            objectName: card.objectName + "Watermark"
                            visible: card.selected && room >= 32 * page.s
                            anchors.right: parent.right
                            anchors.rightMargin: 20 * page.s
                            y: texts.y + texts.height + 12 * page.s + room - height
                            width: Math.min(96 * page.s, room)
                            height: width
                            sourceSize: Qt.size(width, height)
                            source: modelData.image
                            opacity: 0.35
                        }

                        Column {
                            id: texts
                            x: 20 * page.s
                            y: 20 * page.s
                            width: card.width - 40 * page.s
                            spacing: 10 * page.s

                            Image {
                                width: 32 * page.s
                                height: width
                                sourceSize: Qt.size(width, height)
                                source: modelData.image
                            }

                            Text {
                                objectName: card.objectName + "Title"
                                textFormat: Text.PlainText
                                text: qsTr(modelData.title)
                                color: card.selected ? Skin.current.auxiliaryColor : Skin.current.color1
                                font.family: Skin.bold
                                font.pixelSize: 18 * page.s
                            }

                            Text {
                                width: parent.width
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: qsTr(modelData.text)
                                color: Skin.current.color3
                                font.family: Skin.regular
                                font.pixelSize: 12 * page.s
                            }

                            Repeater {
                                model: [
                                    { "label": QT_TR_NOOP("WASD performance: "), "value": modelData.wasd },
                                    { "label": QT_TR_NOOP("Other keys' performance: "), "value": modelData.others },
                                    { "label": QT_TR_NOOP("Maximum battery life with light off: "), "value": modelData.battery }
                                ]

                                Text {
                                    width: parent.width
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                    text: qsTr(modelData.label) + modelData.value
                                    color: Skin.current.color3
                                    font.family: Skin.medium
                                    font.pixelSize: 13 * page.s
                                }
                            }
                        }

                        // The automatic switch into Hyper Core.
                        Rectangle {
                            id: strip
                            objectName: "autoSupernucleusStrip"
                            visible: modelData.mode === 1
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 12 * page.s
                            height: 44 * page.s
                            radius: 8 * page.s
                            color: Skin.current.color6

                            Text {
                                id: autoLabel
                                anchors.left: parent.left
                                anchors.leftMargin: 12 * page.s
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: qsTr("Auto-on for wired or charging")
                                color: Skin.current.color2
                                font.family: Skin.medium
                                font.pixelSize: 12 * page.s
                            }

                            Rectangle {
                                id: help
                                anchors.left: autoLabel.right
                                anchors.leftMargin: 6 * page.s
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16 * page.s
                                height: width
                                radius: width / 2
                                color: "transparent"
                                border.width: 1
                                border.color: Skin.current.color5

                                Text {
                                    anchors.centerIn: parent
                                    text: "?"
                                    color: Skin.current.color5
                                    font.family: Skin.bold
                                    font.pixelSize: 11 * page.s
                                }

                                MouseArea {
                                    id: helpArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                }

                                HoverToolTip {
                                    shown: helpArea.containsMouse
                                    tipWidth: 260 * page.s
                                    text: qsTr("In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.")
                                }
                            }

                            ToggleSwitch {
                                objectName: "autoSupernucleusSwitch"
                                anchors.right: parent.right
                                anchors.rightMargin: 12 * page.s
                                anchors.verticalCenter: parent.verticalCenter
                                on: page.manager ? page.manager.autoSupernucleus : false
                                onSwitched: page.manager.writeAutoSupernucleus(wanted ? 1 : 0)
                            }
                        }
                    }
                }
            }
        }
    }
}
