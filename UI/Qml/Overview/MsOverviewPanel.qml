import "qrc:/Controls"
import QtQuick 2.15

// The overview of a mouse: basics, DPI and software settings on the left,
// the button assignments in the middle, the parameters on the right.
Item {
    id: panel
    objectName: "msOverviewPanel"
    // As tall as what it shows, for the scrolling overview.
    implicitHeight: childrenRect.height

    readonly property real s: Skin.scale
    readonly property var manager: overview_manager
    // Rows sit closer while a tab bar above takes room.
    property bool compact: false
    readonly property real rowSpacing: (compact ? 5 : 10) * s
    // The basics hold the longest values (a configuration's name), the
    // parameters the longest labels.
    readonly property real basicWidth: 350 * s

    OverviewBusy {
        manager: panel.manager
    }

    Column {
        x: 30 * panel.s
        spacing: 24 * panel.s

        OverviewSection {
            objectName: "overviewBasic"
            title: qsTr("Basic")
            cellWidth: panel.basicWidth
            model: panel.manager ? panel.manager.basicModel : null
            rowSpacing: panel.rowSpacing
        }

        OverviewSection {
            title: qsTr("DPI")
            cellWidth: panel.basicWidth
            model: panel.manager ? panel.manager.dpiModel : null
            rowSpacing: panel.rowSpacing
        }

        OverviewSection {
            title: qsTr("Software settings")
            cellWidth: panel.basicWidth
            model: panel.manager ? panel.manager.softwareSettingsModel : null
            rowSpacing: panel.rowSpacing
        }
    }

    OverviewSection {
        y: 292 * panel.s
        x: 30 * panel.s
        title: qsTr("OLED settings")
        model: panel.manager ? panel.manager.oledSettingsModel : null
        rowSpacing: panel.rowSpacing
    }

    OverviewSection {
        objectName: "overviewRemap"
        x: 400 * panel.s
        cellWidth: 210 * panel.s
        title: qsTr("Remap")
        model: panel.manager ? panel.manager.remapModel : null
        cellHeight: 16 * panel.s
        rowSpacing: 10 * panel.s
        valueWrap: Text.NoWrap
    }

    OverviewSection {
        x: 620 * panel.s
        cellWidth: 270 * panel.s
        title: qsTr("Parameter")
        model: panel.manager ? panel.manager.parameterModel : null
        valueWrap: Text.WordWrap
        translateValues: true
        rowSpacing: panel.rowSpacing
    }
}
