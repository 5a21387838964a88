import "qrc:/Controls"
import QtQuick 2.15

// The levels in three columns. The first cell adds a level while the mouse
// takes more; a level shows its resolution (X and Y when they differ), is
// chosen by a click and can be deleted while more than one is left.
GridView {
    id: grid
    objectName: "dpiLevelGrid"

    property var dpi: null
    readonly property real s: Skin.scale
    readonly property int current: dpi ? dpi.gridViewIndex : -1

    // A press on a level's cell or its delete leaves the value field's focus
    // to the page, which settles a typing under way itself (the window's
    // press outside would send it first) as the press ends: clicked, before
    // the click acts; let go elsewhere (or taken away), having done nothing.
    signal levelClicked(int level, bool deleting)
    signal levelLeft()

    // The level added is chosen in the write that adds it.
    function addLevel() {
        dpi.addDpiInfo()
    }

    // The level chosen once one is deleted is chosen in the write that
    // deletes it.
    function deleteLevel(index) {
        dpi.deleteDpiInfo(index)
    }

    model: dpi ? dpi.dpiModel : null

    interactive: false
    cellWidth: width / 3
    cellHeight: 76 * s
    height: Math.ceil(count / 3) * cellHeight

    delegate: Item {
        id: cell
        objectName: index === 0 ? "addLevelCell" : "levelCell" + index

        readonly property bool isAdd: index === 0
        // The add cell is never a chosen level, even while no level is.
        readonly property bool chosen: !isAdd && index === grid.current
        readonly property bool canAdd: grid.dpi !== null && grid.count <= grid.dpi.maximumNum

        width: grid.cellWidth
        height: grid.cellHeight

        Rectangle {
            anchors.fill: parent
            anchors.margins: 5 * grid.s
            radius: 10 * grid.s
            color: cell.chosen ? Skin.current.accent1
                               : (area.containsMouse && area.enabled ? Skin.current.themeOneColor9 : Skin.current.color6)
            border.width: cell.isAdd ? 1 : 0
            border.color: Skin.current.neutral7
            opacity: cell.isAdd && !cell.canAdd ? 0.4 : 1

            Text {
                visible: cell.isAdd
                anchors.centerIn: parent
                text: "+  " + qsTr("Add level")
                color: Skin.current.color2
                font.family: Skin.medium
                font.pixelSize: 14 * grid.s
            }

            Text {
                visible: !cell.isAdd
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 8 * grid.s
                text: qsTr("Level %1").arg(index)
                // The faint white would not read on the accent.
                color: cell.chosen ? Skin.current.universalWhite : Skin.current.color5
                font.family: Skin.regular
                font.pixelSize: 11 * grid.s
            }

            Text {
                objectName: "levelValue"
                visible: !cell.isAdd
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: (model.OpenXY ? 6 : 10) * grid.s
                horizontalAlignment: Text.AlignHCenter
                text: model.OpenXY ? "X: " + model.DpiX + "\nY: " + model.DpiY : model.DpiX
                color: cell.chosen ? Skin.current.universalWhite : Skin.current.color1
                font.family: Skin.figures
                font.pixelSize: (model.OpenXY ? 14 : 22) * grid.s
                lineHeight: 0.95
            }

            MouseArea {
                id: area
                readonly property bool settlesTypingOnPress: !cell.isAdd
                anchors.fill: parent
                hoverEnabled: true
                enabled: !cell.isAdd || cell.canAdd
                cursorShape: Qt.PointingHandCursor
                // Off the cell as it is let go, the press is no click.
                onReleased: {
                    if (settlesTypingOnPress && !containsMouse)
                        grid.levelLeft()
                }
                onCanceled: {
                    if (settlesTypingOnPress)
                        grid.levelLeft()
                }
                onClicked: {
                    if (cell.isAdd) {
                        grid.addLevel()
                        return
                    }
                    grid.levelClicked(index, false)
                    grid.dpi.setCurrentDpiLevel(index)
                }
            }

            Rectangle {
                objectName: "deleteLevel"
                visible: !cell.isAdd && grid.count > 2 && (area.containsMouse || remove.containsMouse)
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 5 * grid.s
                width: 18 * grid.s
                height: width
                radius: width / 2
                color: remove.containsMouse ? Skin.current.funcColor1 : Skin.current.universalBlack2

                Text {
                    anchors.centerIn: parent
                    text: "\u00D7"
                    color: Skin.current.universalWhite
                    font.pixelSize: 14 * grid.s
                }

                MouseArea {
                    id: remove
                    readonly property bool settlesTypingOnPress: true
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onReleased: {
                        if (!containsMouse)
                            grid.levelLeft()
                    }
                    onCanceled: grid.levelLeft()
                    onClicked: {
                        grid.levelClicked(index, true)
                        grid.deleteLevel(index)
                    }
                }
            }
        }
    }
}
