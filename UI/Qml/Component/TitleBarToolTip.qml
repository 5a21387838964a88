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
}
