import "qrc:/Controls"
import QtQuick 2.15

// The overview of a keyboard: basics on the left, the lights and the
// software settings in the middle and on the right, and the key
// assignments below them across the panel. The side, decorative and
// charging lights belong to the DIY series alone.
Item {
    id: panel
    objectName: "kbOverviewPanel"
    // As tall as what it shows, for the scrolling overview; as wide as its
    // columns need to show every row on one line, for the dialog to widen
    // to where the window has room.
    implicitHeight: childrenRect.height
    implicitWidth: right.x + rightWidth + margin

    readonly property real s: Skin.scale
    readonly property real margin: 30 * s
    readonly property real gap: 20 * s
    // The basics hold the longest values (a configuration's name) and
    // labels: their column takes what its rows need, past its usual width.
    readonly property real basicWidth: Math.max(350 * s, basic.naturalWidth)
    readonly property real middleWidth: 220 * s
    readonly property real rightWidth: 240 * s
    readonly property var manager: overview_manager
    readonly property bool diySeries: !!manager && manager.deviceName.indexOf("K680diy") >= 0

    OverviewBusy {
        manager: panel.manager
    }

    OverviewSection {
        id: basic
        objectName: "overviewBasic"
        x: panel.margin
        cellWidth: panel.basicWidth
        title: qsTr("Basic")
        model: panel.manager ? panel.manager.basicModel : null
    }

    Column {
        id: middle
        x: panel.margin + panel.basicWidth + panel.gap
        spacing: 24 * panel.s

        OverviewSection {
            title: qsTr("Under-switch Light")
            cellWidth: panel.middleWidth
            model: panel.manager ? panel.manager.underSwitchLightModel : null
        }

        OverviewSection {
            shown: panel.diySeries
            title: qsTr("Decorative light")
            cellWidth: panel.middleWidth
            model: panel.manager ? panel.manager.decorativeLightModel : null
        }

        OverviewSection {
            title: qsTr("Software settings")
            cellWidth: panel.middleWidth
            model: panel.manager ? panel.manager.softwareSettingsModel : null
            columns: 2
        }
    }

    Column {
        id: right
        x: middle.x + panel.middleWidth + 10 * panel.s
        spacing: 24 * panel.s

        OverviewSection {
            shown: panel.diySeries
            title: qsTr("Side Light")
            model: panel.manager ? panel.manager.sideLightModel : null
        }

        OverviewSection {
            shown: panel.diySeries
            title: qsTr("Charging light")
            model: panel.manager ? panel.manager.chargingLightModel : null
        }
    }

    OverviewSection {
        objectName: "overviewRemap"
        x: 30 * panel.s
        y: Math.max(basic.height, middle.height, right.height) + 24 * panel.s
        title: qsTr("Remap")
        model: panel.manager ? panel.manager.remapModel : null
        columns: 3
        cellWidth: 206 * panel.s
        cellHeight: 16 * panel.s
        labelWidth: 96 * panel.s
        valueWidth: 100 * panel.s
        columnGap: 10 * panel.s
        valueWrap: Text.NoWrap
        labelWrap: Text.NoWrap
    }
}
