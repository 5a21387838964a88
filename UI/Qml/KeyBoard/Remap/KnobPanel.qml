import "qrc:/Controls"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// Buttons for some of the knob's positions, each showing the position's
// function. A checked button opens the list of choices for its position:
// below the panel for the press, to its left for turning and rolling.
Item {
    id: panel

    property var manager: null
    // The positions shown: 1 turn left, 2 turn right, 3 roll forward,
    // 4 roll backward, 5 press.
    property var rollers: []
    // The position checked on the page, 0 for none.
    property int checkedRoller: 0
    // How far down a list may reach, from the panel's top: the card holding
    // the panel ends there, and what is drawn below it would cover the list.
    property real reach: Number.POSITIVE_INFINITY
    readonly property real s: Skin.scale
    readonly property bool choosing: rollers.indexOf(checkedRoller) >= 0
    readonly property bool pressing: checkedRoller === 5
    readonly property var looks: ({
        1: { "prefix": QT_TRANSLATE_NOOP("KBRemapManager", "Rotate Left/"), "icon": "leftRoller", "text": "leftRollerText" },
        2: { "prefix": QT_TRANSLATE_NOOP("KBRemapManager", "Rotate Right/"), "icon": "rightRoller", "text": "rightRollerText" },
        3: { "prefix": QT_TRANSLATE_NOOP("KBRemapManager", "Scroll Forward/"), "icon": "forwordRoller", "text": "forwordRollerText" },
        4: { "prefix": QT_TRANSLATE_NOOP("KBRemapManager", "Scroll Backward/"), "icon": "backRoller", "text": "backRollerText" },
        5: { "prefix": QT_TRANSLATE_NOOP("KBRemapManager", "Click/"), "icon": "clicked", "text": "clickRollerText" }
    })

    signal rollerChecked(int roller)

    // "Rotate Left/Zoom In"; a position whose function is not known (not
    // read, or none the lists name) shows its name alone, without the slash.
    function caption(look) {
        var prefix = qsTranslate("KBRemapManager", look.prefix)
        var assigned = manager ? manager[look.text] : ""
        if (assigned === "")
            return prefix.replace(/\s*[\/\uFF0F]\s*$/, "")
        // On one line: a name may break where a key cap does ("LED\nMode-").
        return prefix + manager.translate(assigned).replace(/\n/g, " ")
    }

    width: buttons.width
    height: buttons.height

    Column {
        id: buttons
        spacing: 6 * panel.s

        Repeater {
            model: panel.rollers

            Rectangle {
                id: button
                objectName: "knobButton" + modelData
                readonly property bool checked: panel.checkedRoller === modelData
                readonly property var look: panel.looks[modelData]
                width: 200 * panel.s
                height: 32 * panel.s
                radius: 6 * panel.s
                color: checked ? Skin.current.themeOneColor9 : Skin.current.color7
                border.width: 1
                border.color: checked ? Skin.current.auxiliaryColor : Skin.current.color6

                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 8 * panel.s
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6 * panel.s

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18 * panel.s
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: "qrc:/Image/Function/Remap/" + button.look.icon
                                + (button.checked ? "_clicked.svg" : "_normal.svg")
                    }

                    Text {
                        objectName: "knobText" + modelData
                        anchors.verticalCenter: parent.verticalCenter
                        width: button.width - 40 * panel.s
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: panel.caption(button.look)
                        color: Skin.current.color2
                        font.family: Skin.medium
                        font.pixelSize: 12 * panel.s
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.rollerChecked(button.checked ? 0 : modelData)
                }
            }
        }
    }

    Rectangle {
        id: choicesBox
        objectName: "knobChoices"
        visible: panel.choosing
        x: panel.pressing ? 0 : -width - 6 * panel.s
        y: panel.pressing ? buttons.height + 6 * panel.s : 0
        z: 10
        width: 180 * panel.s
        height: Math.min(choices.contentHeight, 240 * panel.s, panel.reach - choicesBox.y)
        radius: 6 * panel.s
        color: Skin.current.color7
        border.width: 1
        border.color: Skin.current.color6

        ListView {
            id: choices
            anchors.fill: parent
            clip: true
            model: !panel.choosing || !panel.manager ? []
                   : (panel.pressing ? panel.manager.clickedList : panel.manager.rollerList)
            T.ScrollBar.vertical: SkinScrollBar {}

            delegate: Rectangle {
                objectName: "knobChoice" + index
                width: choices.width
                height: 28 * panel.s
                color: choiceArea.containsMouse ? Skin.current.themeOneColor9 : "transparent"

                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 10 * panel.s
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: panel.manager.translate(modelData)
                    color: Skin.current.color2
                    font.family: Skin.regular
                    font.pixelSize: 12 * panel.s
                }

                MouseArea {
                    id: choiceArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    // Unchecking closes the list, and this delegate with it.
                    onClicked: {
                        panel.manager.setRollerKeyInfo(index, panel.checkedRoller)
                        panel.rollerChecked(0)
                    }
                }
            }
        }
    }
}
