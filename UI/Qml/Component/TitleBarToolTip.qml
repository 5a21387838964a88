import "qrc:/Controls"
import QtQuick 2.15

// A title bar button's tool tip, in a file of its own: the button loads it
// by name when the pointer rests on it, so the window at rest does not load
// the controls module for it.
Item {
    property alias text: tip.text

    SkinToolTip {
        id: tip
        delay: 600
    }

    Component.onCompleted: tip.visible = true
    // Let go by its loader when the pointer leaves (a popup opening over the
    // button does that too), the tip loses its window at once but is deleted
    // later: its delay must not run out in between and open it nowhere.
    onParentChanged: if (!parent) tip.visible = false
}
