import "qrc:/Controls"
import QtQuick 2.15

// The overview of a base station: basics on the left, the light strip in
// the middle, and on the right the nameplate light or the screen, whichever
// the station has. A station with neither leaves the right column empty.
Item {
    id: panel
    objectName: "stationOverviewPanel"
    // As tall as what it shows, for the scrolling overview; as wide as its
    // columns need to show every row on one line, for the dialog to widen
    // to where the window has room.
    implicitHeight: childrenRect.height
    implicitWidth: rightX + 240 * s + margin

    readonly property real s: Skin.scale
    readonly property real margin: 30 * s
    // The basics' labels and values are the longest: their column takes
    // what its rows need, past its usual width.
    readonly property real basicWidth: Math.max(350 * s, basic.naturalWidth)
    readonly property real middleX: margin + basicWidth + 20 * s
    readonly property real rightX: middleX + 230 * s
    readonly property var manager: station_overview_manager
    readonly property bool nameplate: !!manager && manager.hasNameplate

    OverviewBusy {
        manager: panel.manager
    }

    OverviewSection {
        id: basic
        objectName: "stationBasic"
        x: panel.margin
        title: qsTr("Basic")
        model: panel.manager ? panel.manager.basicModel : null
        cellWidth: panel.basicWidth
    }

    OverviewSection {
        objectName: "stationLightStrip"
        x: panel.middleX
        cellWidth: 220 * panel.s
        title: qsTr("Light strip")
        model: panel.manager ? panel.manager.lightStripModel : null
    }

    OverviewSection {
        objectName: "stationNameplate"
        x: panel.rightX
        shown: panel.nameplate
        title: qsTr("Nameplate light")
        model: panel.manager ? panel.manager.nameplateLightModel : null
    }

    OverviewSection {
        objectName: "stationScreen"
        x: panel.rightX
        shown: !panel.nameplate
        title: qsTr("Screen")
        model: panel.manager ? panel.manager.screenModel : null
    }
}
