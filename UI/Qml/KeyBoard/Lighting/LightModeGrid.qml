import "qrc:/Controls"
import "qrc:/Mouse/Setting/Controls"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// The grid of a keyboard's light modes: three columns, up to four whole
// rows in view (fewer where the page is short) with a scroll bar beside
// them when it holds more, the current mode highlighted and in view. Row 0
// is the button that adds a custom mode; the others show a mode's name
// with a mark for dynamic or static modes. In delete mode the built-in
// rows are dimmed and take no clicks.
Item {
    id: panel

    property var manager: null
    property bool deleteMode: false
    // Row 0 offers the add button once a page handles addRequested.
    property bool canAdd: false
    readonly property real s: Skin.scale
    readonly property string themeSuffix: Skin.dark ? "dark" : "day"

    function showRow(row) {
        grid.positionViewAtIndex(row, GridView.Contain)
    }

    // Once the view has laid out what changed.
    function showCurrent() {
        if (grid.currentIndex >= 0)
            showRow(grid.currentIndex)
    }

    // The add button was pressed outside delete mode.
    signal addRequested()
    // A custom mode's delete mark was pressed.
    signal deleteRequested(int row)

    Text {
        id: title
        objectName: "lightModeTitle"
        anchors.left: parent.left
        anchors.top: parent.top
        textFormat: Text.PlainText
        text: qsTr("Lighting Effects")
        color: Skin.current.color1
        font.family: Skin.bold
        font.pixelSize: 16 * panel.s
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: title.verticalCenter
        spacing: 16 * panel.s

        // The backlight of the series that can switch it; off, the grid
        // takes no clicks.
        Row {
            visible: panel.manager !== null && panel.manager.hasBacklightToggle
            spacing: 8 * panel.s

            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTr("Backlight")
                color: Skin.current.color2
                font.family: Skin.medium
                font.pixelSize: 13 * panel.s
            }

            ToggleSwitch {
                objectName: "backlightToggle"
                anchors.verticalCenter: parent.verticalCenter
                on: panel.manager !== null && panel.manager.backlightSwitch
                onSwitched: panel.manager.writeBacklightSwitch()
            }
        }

        Image {
            objectName: "deleteModeButton"
            visible: panel.canAdd
            width: 20 * panel.s
            height: width
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/Function/Lighting/lighting_delete_normal_" + panel.themeSuffix + ".svg"
            opacity: panel.deleteMode ? 1 : 0.6

            MouseArea {
                anchors.fill: parent
                anchors.margins: -6 * panel.s
                cursorShape: Qt.PointingHandCursor
                onClicked: panel.deleteMode = !panel.deleteMode
            }
        }
    }

    GridView {
        id: grid
        objectName: "lightModeView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.topMargin: 12 * panel.s
        height: cellHeight * Math.max(1, Math.min(4, Math.floor((panel.height - title.height - 12 * panel.s)
                                                                 / cellHeight)))
        // The scroll bar stands beside the third column, not over it.
        cellWidth: (width - scrollBar.width) / 3
        cellHeight: 48 * panel.s
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        model: panel.manager ? panel.manager.lightModeModel : null
        currentIndex: panel.manager ? panel.manager.index : -1

        T.ScrollBar.vertical: SkinScrollBar {
            id: scrollBar
            objectName: "lightModeScrollBar"
        }

        // The current mode is shown whenever the modes are listed anew (the
        // view then starts at the top), another becomes current, or the
        // page settles on the rows it has room for.
        onCountChanged: Qt.callLater(panel.showCurrent)
        onCurrentIndexChanged: Qt.callLater(panel.showCurrent)
        onHeightChanged: Qt.callLater(panel.showCurrent)

        delegate: Item {
            id: cell
            objectName: "lightMode" + index
            // Not GridView.isCurrentItem: the view was seen leaving that flag
            // unset on the current tile after the modes were listed anew.
            readonly property bool current: index === grid.currentIndex
            readonly property bool builtIn: panel.manager !== null
                                            && index < panel.manager.countOfNonDeletableElements
            readonly property string modeName: model.name
            width: grid.cellWidth
            height: grid.cellHeight
            opacity: panel.deleteMode && builtIn && index > 0 ? 0.3 : 1

            Rectangle {
                anchors.fill: parent
                anchors.margins: 4 * panel.s
                radius: 8 * panel.s
                visible: index > 0 || panel.canAdd
                color: cell.current && index > 0 ? Skin.current.auxiliaryColor : Skin.current.color6

                Image {
                    objectName: "addMode"
                    anchors.centerIn: parent
                    visible: index === 0 && panel.canAdd
                    width: 20 * panel.s
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: index === 0 ? "qrc:/Image/Function/Lighting/add_normal"
                                          + (panel.themeSuffix === "dark" ? "_dark" : "") + ".svg" : ""
                }

                Row {
                    anchors.centerIn: parent
                    visible: index > 0
                    spacing: 6 * panel.s

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * panel.s
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: index > 0 ? "qrc:/Image/Function/Lighting/"
                                            + (model.type === 1 ? "dynamic" : "static")
                                            + (cell.current ? "_checked_" : "_normal_") + panel.themeSuffix + ".svg"
                                          : ""
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: qsTranslate("DeviceProfileTexts", cell.modeName)
                        elide: Text.ElideRight
                        width: Math.min(implicitWidth, grid.cellWidth - 48 * panel.s)
                        color: cell.current ? Skin.current.universalWhite : Skin.current.color2
                        font.family: Skin.medium
                        font.pixelSize: 13 * panel.s
                    }
                }

                Image {
                    objectName: "deleteMark"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: -4 * panel.s
                    visible: panel.deleteMode && !cell.builtIn && index > 0
                    width: 16 * panel.s
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: visible ? "qrc:/Image/Function/Lighting/lighting_delete_normal_" + panel.themeSuffix
                                      + ".svg" : ""
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                enabled: !(panel.deleteMode && cell.builtIn) && (index > 0 || panel.canAdd)
                onClicked: {
                    if (index === 0) {
                        if (!panel.deleteMode)
                            panel.addRequested()
                    } else if (panel.deleteMode) {
                        panel.deleteRequested(index)
                    } else {
                        panel.manager.setCurrentLightMode(index)
                        panel.manager.endColorDefined = true
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "backlightMask"
        anchors.fill: grid
        visible: panel.manager !== null && panel.manager.hasBacklightToggle && !panel.manager.backlightSwitch
        color: Skin.current.color7
        opacity: 0.6

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
    }
}
