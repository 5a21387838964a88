import QtQuick 2.15
import QtQuick.Window 2.15

// The tip a HoverToolTip makes: it opens once asked to, after its delay,
// and only while its window is shown.
Item {
    property alias text: tip.text
    property alias delay: tip.delay
    property real tipWidth: 0
    // A window hidden or closing (the pointer resting on a control as it
    // goes) has no place to open a tip in.
    readonly property bool windowShown: Window.window !== null && Window.visibility !== Window.Hidden

    function open() { if (windowShown) tip.visible = true }

    SkinToolTip {
        id: tip
        width: tipWidth > 0 ? tipWidth : implicitWidth
    }

    // Let go by its loader when the pointer leaves (a popup opening over the
    // control does that too), the tip loses its window at once but is
    // deleted later: its delay must not run out in between and open it
    // nowhere.
    onParentChanged: if (!parent) tip.visible = false
    // Nor may it open once its item has left the window (a page or pop-up
    // closing while the delay runs) or its window is hidden.
    onWindowShownChanged: if (!windowShown) tip.visible = false
}
