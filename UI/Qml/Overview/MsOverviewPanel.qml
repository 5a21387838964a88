import "qrc:/Controls"
import QtQuick 2.15

// The overview of a mouse: basics, DPI and software settings on the left,
// the button assignments in the middle, the parameters on the right.
Item {
    id: panel
    objectName: "msOverviewPanel"
    // As tall as what it shows, for the scrolling overview; as wide as its
    // columns need to show every row on one line, for the dialog to widen
    // to where the window has room.
    implicitHeight: childrenRect.height
    implicitWidth: parameter.x + parameter.naturalWidth + margin

    readonly property real s: Skin.scale
    readonly property var manager: overview_manager
    // Rows sit closer while a tab bar above takes room.
    property bool compact: false
    readonly property real rowSpacing: (compact ? 5 : 10) * s
    // Columns as wide as what they show: the basics' labels whole, their
    // values (a configuration's name can be long) up to a limit; the
    // parameters, with the longest labels and values, take the rest of the
    // panel.
    readonly property real margin: 30 * s
    readonly property real gap: 20 * s
    readonly property real basicLabels: Math.max(100 * s, basic.widestLabel, dpi.widestLabel, software.widestLabel)
    readonly property real basicValues: Math.max(basic.widestValue, dpi.widestValue, software.widestValue)
    readonly property real basicWidth: Math.max(240 * s, basicLabels + basic.columnGap + Math.min(170 * s, basicValues))
    readonly property real remapWidth: Math.min(210 * s, Math.max(150 * s, remap.naturalWidth))

    OverviewBusy {
        manager: panel.manager
    }

    Column {
        x: panel.margin
        spacing: 24 * panel.s

        OverviewSection {
            id: basic
            objectName: "overviewBasic"
            title: qsTr("Basic")
            cellWidth: panel.basicWidth
            maxLabelWidth: panel.basicLabels
            model: panel.manager ? panel.manager.basicModel : null
            rowSpacing: panel.rowSpacing
        }

        OverviewSection {
            id: dpi
            title: qsTr("DPI")
            cellWidth: panel.basicWidth
            maxLabelWidth: panel.basicLabels
            model: panel.manager ? panel.manager.dpiModel : null
            rowSpacing: panel.rowSpacing
        }

        OverviewSection {
            id: software
            title: qsTr("Software settings")
            cellWidth: panel.basicWidth
            maxLabelWidth: panel.basicLabels
            model: panel.manager ? panel.manager.softwareSettingsModel : null
            rowSpacing: panel.rowSpacing
        }
    }

    OverviewSection {
        y: 292 * panel.s
        x: panel.margin
        title: qsTr("OLED settings")
        model: panel.manager ? panel.manager.oledSettingsModel : null
        rowSpacing: panel.rowSpacing
    }

    OverviewSection {
        id: remap
        objectName: "overviewRemap"
        x: panel.margin + panel.basicWidth + panel.gap
        cellWidth: panel.remapWidth
        title: qsTr("Remap")
        model: panel.manager ? panel.manager.remapModel : null
        cellHeight: 16 * panel.s
        rowSpacing: 10 * panel.s
        columnGap: 10 * panel.s
        valueWrap: Text.NoWrap
    }

    OverviewSection {
        id: parameter
        objectName: "overviewParameter"
        x: remap.x + panel.remapWidth + panel.gap
        cellWidth: Math.max(270 * panel.s, panel.width - x - panel.margin)
        title: qsTr("Parameter")
        model: panel.manager ? panel.manager.parameterModel : null
        valueWrap: Text.WordWrap
        translateValues: true
        rowSpacing: panel.rowSpacing
    }
}
