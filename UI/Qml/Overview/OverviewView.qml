import "qrc:/Controls"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// The overview's panel: what does not fit scrolls, beside a scroll bar that
// says so. A file of its own, made as the overview opens, so that the home
// page at rest does not load the scroll bar's module.
Flickable {
    id: view
    objectName: "overviewView"

    // The panel shown, and whether its rows sit closer.
    property alias panelSource: panel.source
    property bool compact: false

    implicitWidth: panel.item ? panel.item.implicitWidth : 0
    clip: true
    contentWidth: width
    contentHeight: panel.height
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: SkinScrollBar {
        objectName: "overviewScrollBar"
    }

    Loader {
        id: panel
        width: parent.width
        onLoaded: {
            if (item.hasOwnProperty("compact"))
                item.compact = Qt.binding(function() { return view.compact })
        }
    }
}
