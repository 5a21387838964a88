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
    readonly property bool thirdColumn: nameplateSection.visible || screenSection.visible

    OverviewBusy {
        manager: panel.manager
    }

    // Without a third column the basics take the room it leaves: their
    // labels are long.
    OverviewSection {
        id: basic
        objectName: "stationBasic"
        x: 30 * panel.s
        title: qsTr("Basic")
        model: panel.manager ? panel.manager.basicModel : null
        maxLabelWidth: (panel.thirdColumn ? 170 : 280) * panel.s
        cellWidth: panel.thirdColumn ? 350 * panel.s : Math.max(350 * panel.s, labelWidth + 110 * panel.s)
    }

    OverviewSection {
        objectName: "stationLightStrip"
        x: basic.x + basic.width + (panel.thirdColumn ? 10 : 40) * panel.s
        title: qsTr("Light strip")
        model: panel.manager ? panel.manager.lightStripModel : null
    }

    OverviewSection {
        id: nameplateSection
        objectName: "stationNameplate"
        x: 630 * panel.s
        shown: panel.nameplate
        title: qsTr("Nameplate light")
        model: panel.manager ? panel.manager.nameplateLightModel : null
    }

    OverviewSection {
        id: screenSection
        objectName: "stationScreen"
        x: 630 * panel.s
        shown: !panel.nameplate
        title: qsTr("Screen")
        model: panel.manager ? panel.manager.screenModel : null
    }
}
