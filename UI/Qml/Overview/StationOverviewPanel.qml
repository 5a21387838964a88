import "qrc:/Controls"
import QtQuick 2.15

// The overview of a base station: basics on the left, the light strip in
// the middle, and on the right the nameplate light or the screen, whichever
// the station has. A station with neither leaves the right column empty.
Item {
    id: panel
    objectName: "stationOverviewPanel"
    // As tall as what it shows, for the scrolling overview.
    implicitHeight: childrenRect.height

    readonly property real s: Skin.scale
    readonly property var manager: station_overview_manager
    readonly property bool nameplate: !!manager && manager.hasNameplate

    OverviewBusy {
        manager: panel.manager
    }

    // The basics' labels and values are the longest.
    OverviewSection {
        id: basic
        objectName: "stationBasic"
        x: 30 * panel.s
        title: qsTr("Basic")
        model: panel.manager ? panel.manager.basicModel : null
        cellWidth: 350 * panel.s
    }

    OverviewSection {
        objectName: "stationLightStrip"
        x: 400 * panel.s
        cellWidth: 220 * panel.s
        title: qsTr("Light strip")
        model: panel.manager ? panel.manager.lightStripModel : null
    }

    OverviewSection {
        objectName: "stationNameplate"
        x: 630 * panel.s
        shown: panel.nameplate
        title: qsTr("Nameplate light")
        model: panel.manager ? panel.manager.nameplateLightModel : null
    }

    OverviewSection {
        objectName: "stationScreen"
        x: 630 * panel.s
        shown: !panel.nameplate
        title: qsTr("Screen")
        model: panel.manager ? panel.manager.screenModel : null
    }
}
