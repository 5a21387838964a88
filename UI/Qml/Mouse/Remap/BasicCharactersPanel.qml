import "qrc:/Controls"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// The character controls of one palette tab. The page manager makes them
// inside this panel whenever the panel shows or its tab changes; it scrolls
// where they do not fit.
Flickable {
    id: panel

    property var manager: null
    property int tab: 0
    // Where the controls go.
    readonly property alias content: holder

    // Asks for the controls again, as the mouse's offer may have changed.
    function rebuild() {
        if (manager && visible)
            manager.instCharControls(tab, holder)
    }

    clip: true
    contentWidth: holder.childrenRect.x + holder.childrenRect.width
    contentHeight: holder.childrenRect.y + holder.childrenRect.height
    boundsBehavior: Flickable.StopAtBounds
    // A drag of a character must not move the palette.
    interactive: manager !== null && !manager.dragActive

    onTabChanged: rebuild()
    onVisibleChanged: rebuild()
    onManagerChanged: rebuild()
    Component.onCompleted: rebuild()

    Item {
        id: holder
        objectName: "characterHolder"
    }

    T.ScrollBar.horizontal: SkinScrollBar {}
    T.ScrollBar.vertical: SkinScrollBar {}
}
