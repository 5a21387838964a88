import QtQuick 2.15

// The buttons of a mouse around its picture: one key button per row of the
// manager's key model, at the row's place, showing the function the button
// has. A button registers itself with the manager when made; clicking one
// selects it, a function dropped on it is assigned to it while drops are
// accepted, and its restore button gives it back its default.
Item {
    id: panel

    property var manager: null
    // Where the rows' places start, and their scale.
    property real originX: 0
    property real originY: 0
    property real s: Skin.scale
    property bool dropsAccepted: false
    readonly property bool dark: Skin.dark

    // A keyboard key shows as printed on it; a macro by the name it was
    // given.
    function shownName(button, name) {
        if (button.state === "default")
            return qsTranslate("KeyFunctionTexts", name)
        if (button.state === "disable")
            return qsTranslate("MSRemapManager", "Disable key")
        if (button.state === "keyboard" || button.state === "macro")
            return button.keyFuncName
        return qsTranslate("KeyFunctionTexts", button.keyFuncName)
    }

    Repeater {
        model: panel.manager ? panel.manager.keyModel : null

        Item {
            id: key
            objectName: "keyButton" + index

            property int m_index: index
            property string keyFuncName: ""
            property string keyFuncIcon: ""
            property int macroID: -1
            readonly property bool selected: panel.manager && panel.manager.currentIndex === index
            // The office series' DIY button keeps "DPI cycle-" as its default.
            readonly property bool restorable: state !== "default"
                && !(panel.manager.officeSeries && model.name === "DIY" && keyFuncName === "DPI cycle-")

            width: pill.width
            height: pill.height
            x: panel.originX + model.x * panel.s - (model.alignLeft ? width : 0)
            y: panel.originY + model.y * panel.s
            state: "default"

            Component.onCompleted: panel.manager.appendToItemList(key)

            Rectangle {
                id: pill
                width: Math.max(112 * panel.s, row.implicitWidth + 24 * panel.s)
                height: 32 * panel.s
                radius: height / 2
                color: key.selected ? Skin.current.auxiliaryColor
                                    : (dropArea.containsDrag ? Skin.current.themeOneColor9 : Skin.current.color7)
                border.width: 1
                border.color: key.selected || dropArea.containsDrag ? Skin.current.auxiliaryColor : Skin.current.color6

                Row {
                    id: row
                    anchors.centerIn: parent
                    spacing: 6 * panel.s

                    Image {
                        visible: key.state === "multimedia" && key.keyFuncIcon !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * panel.s
                        height: width
                        sourceSize: Qt.size(width, height)
                        // The dark theme's look also on a selected button's blue.
                        source: visible ? "qrc:/Image/Function/Remap/Characters/" + key.keyFuncIcon
                                          + (panel.dark || key.selected ? "_dark.svg" : "_day.svg")
                                        : ""
                    }

                    Text {
                        objectName: "keyLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: panel.shownName(key, model.name)
                        color: key.selected ? Skin.current.universalWhite
                                            : (key.state === "disable" ? Skin.current.color5 : Skin.current.color2)
                        font.family: Skin.medium
                        font.pixelSize: 13 * panel.s
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.manager.currentIndex = index
                }

                DropArea {
                    id: dropArea
                    anchors.fill: parent
                    enabled: panel.dropsAccepted
                    onDropped: {
                        drop.accept(Qt.CopyAction)
                        panel.manager.currentIndex = index
                        panel.manager.onKeyDropped(key)
                    }
                }
            }

            Image {
                objectName: "restoreButton"
                visible: key.restorable
                anchors.verticalCenter: pill.verticalCenter
                anchors.right: model.alignLeft ? pill.left : undefined
                anchors.left: model.alignLeft ? undefined : pill.right
                anchors.margins: 4 * panel.s
                width: 20 * panel.s
                height: width
                sourceSize: Qt.size(width, height)
                source: "qrc:/Image/Function/Remap/remap_restore_" + (restoreArea.containsMouse ? "hovered" : "normal")
                        + (panel.dark ? "_dark.svg" : "_day.svg")

                MouseArea {
                    id: restoreArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.manager.restoreKey(key)
                }
            }
        }
    }
}
