import "qrc:/Component"
import "qrc:/Controls"
import "Dpi"
import QtQuick 2.15

// The DPI page of a mouse: on the left the mouse with the buttons that carry
// a DPI function and the resolution in use; on the right the levels, the
// X/Y switch and the resolution controls. Every change goes through
// ms_dpi_manager, which writes it to the mouse; the page only shows what the
// manager holds.
Item {
    id: page
    objectName: "msDpiPage"

    readonly property int moduleId: 20
    readonly property var dpi: ms_dpi_manager
    readonly property real s: Skin.scale
    readonly property bool dark: Skin.dark
    readonly property int levelCount: levels.count - 1
    // A configuration never written holds no level: nothing to show or edit.
    readonly property bool levelChosen: page.dpi !== null && page.dpi.gridViewIndex >= 1
                                        && page.dpi.gridViewIndex <= page.levelCount

    PageLoad {
        id: pageLoad
        onRead: page.loadNow()
    }
    function load() {
        pageLoad.load()
    }

    function loadNow() {
        if (page.dpi && device_manager_HL.pageIndex === page.moduleId)
            page.dpi.loadInfo()
    }

    onDpiChanged: load()

    Connections {
        target: device_manager_HL
        function onPageIndexChanged() { page.load() }
    }

    Connections {
        target: configure_Manager
        ignoreUnknownSignals: true
        function onCurrentConfigurationChanged() {
            if (page.dpi)
                page.dpi.configurationShown()
            page.load()
        }
    }

    Rectangle {
        id: pictureCard
        objectName: "dpiPictureCard"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 24 * page.s
        anchors.bottomMargin: 112 * page.s
        width: (parent.width - 72 * page.s) * 0.5
        radius: 16 * page.s
        color: Skin.current.color7

        Column {
            id: readout
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 28 * page.s
            spacing: 4 * page.s

            Text {
                text: qsTr("Resolution in use")
                color: Skin.current.color5
                font.family: Skin.medium
                font.pixelSize: 14 * page.s
            }

            Row {
                spacing: 8 * page.s

                Text {
                    id: currentDpi
                    objectName: "currentDpi"
                    text: !page.levelChosen ? "\u2013"
                                            : page.dpi.curDpiXYOpen ? page.dpi.curValue + " / " + page.dpi.curYValue
                                                                    : page.dpi.curValue
                    color: Skin.current.color1
                    font.family: Skin.figures
                    font.pixelSize: 44 * page.s
                }

                Text {
                    anchors.baseline: currentDpi.baseline
                    text: "DPI"
                    color: Skin.current.accent1
                    font.family: Skin.bold
                    font.pixelSize: 16 * page.s
                }
            }

            Text {
                visible: page.levelChosen
                text: page.dpi ? qsTr("Level %1 of %2").arg(page.dpi.gridViewIndex).arg(page.levelCount) : ""
                color: Skin.current.color5
                font.family: Skin.regular
                font.pixelSize: 13 * page.s
            }
        }

        DpiKeyPicture {
            anchors.top: readout.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24 * page.s
            keys: page.dpi ? page.dpi.keyModel : null
            dark: page.dark
        }
    }

    Rectangle {
        id: settingsCard
        objectName: "dpiSettingsCard"
        anchors.left: pictureCard.right
        anchors.right: parent.right
        anchors.top: pictureCard.top
        anchors.bottom: pictureCard.bottom
        anchors.leftMargin: 24 * page.s
        anchors.rightMargin: 24 * page.s
        radius: 16 * page.s
        color: Skin.current.color7

        Column {
            anchors.fill: parent
            anchors.margins: 28 * page.s
            spacing: 20 * page.s

            Row {
                width: parent.width

                Text {
                    width: parent.width - levelTally.width
                    text: qsTr("DPI levels")
                    color: Skin.current.color1
                    font.family: Skin.bold
                    font.pixelSize: 18 * page.s
                }

                Text {
                    id: levelTally
                    text: page.dpi && page.dpi.levelsShown
                          ? qsTr("%1 of at most %2").arg(page.levelCount).arg(page.dpi.maximumNum) : ""
                    color: Skin.current.color5
                    font.family: Skin.regular
                    font.pixelSize: 13 * page.s
                }
            }

            // Kept in place while another configuration's levels are read.
            DpiLevelGrid {
                id: levels
                width: parent.width
                dpi: page.dpi
                opacity: page.dpi === null || page.dpi.levelsShown ? 1 : 0
                enabled: opacity > 0
                onLevelClicked: {
                    for (const row of [valueBoth, valueX, valueY])
                        row.levelClicked(level, deleting)
                }
                onLevelLeft: {
                    for (const row of [valueBoth, valueX, valueY])
                        row.levelLeft()
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Skin.current.color6
            }

            Row {
                width: parent.width
                height: xySwitch.height

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (xySwitch.visible ? xySwitch.width : 0)
                    text: qsTr("Resolution of level %1").arg(page.levelChosen ? page.dpi.gridViewIndex : "\u2013")
                    color: Skin.current.color1
                    font.family: Skin.bold
                    font.pixelSize: 16 * page.s
                }

                DpiSwitch {
                    id: xySwitch
                    objectName: "xySwitch"
                    visible: page.levelChosen && page.dpi.supDPIXY
                    text: qsTr("Separate X and Y")
                    checked: page.dpi !== null && page.dpi.curDpiXYOpen
                    onToggled: page.dpi.changeDpiXYOpen(page.dpi.gridViewIndex)
                }
            }

            DpiValueRow {
                id: valueBoth
                objectName: "dpiValueBoth"
                width: parent.width
                visible: page.levelChosen && !page.dpi.curDpiXYOpen
                dpi: page.dpi
                axis: 0
                label: ""
                value: page.dpi ? page.dpi.curValue : 0
            }

            DpiValueRow {
                id: valueX
                objectName: "dpiValueX"
                width: parent.width
                visible: page.levelChosen && page.dpi.curDpiXYOpen
                dpi: page.dpi
                axis: 1
                label: "X"
                value: page.dpi ? page.dpi.curValue : 0
            }

            DpiValueRow {
                id: valueY
                objectName: "dpiValueY"
                width: parent.width
                visible: page.levelChosen && page.dpi.curDpiXYOpen
                dpi: page.dpi
                axis: 2
                label: "Y"
                value: page.dpi ? page.dpi.curYValue : 0
            }

            Text {
                width: parent.width
                visible: page.levelChosen && page.dpi.maxValue > 0
                wrapMode: Text.WordWrap
                text: page.dpi ? qsTr("The mouse takes %1 to %2 DPI. Drag the slider, pick a value under it, step "
                                      + "with \u2212 and +, or type a value: it is set to the nearest one the mouse "
                                      + "takes.").arg(page.dpi.minValue).arg(page.dpi.maxValue) : ""
                color: Skin.current.color5
                font.family: Skin.regular
                font.pixelSize: 12 * page.s
                lineHeight: 1.2
            }
        }
    }
}
