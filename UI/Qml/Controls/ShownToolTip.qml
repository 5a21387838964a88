import QtQuick 2.15
import QtQuick.Window 2.15

// The tip a HoverToolTip makes: it opens once asked to, after its delay,
// and only while its window is shown.
Item {
    property alias text: tip.text
    property int delay: 0
    property real tipWidth: 0
    // A window hidden or closing (the pointer resting on a control as it
    // goes) has no place to open a tip in.
    readonly property bool windowShown: Window.window !== null && Window.visibility !== Window.Hidden

    function open() {
        if (delay > 0)
            wait.restart()
        else
            show()
    }

    function show() { if (windowShown) tip.visible = true }

    function close() {
        wait.stop()
        tip.visible = false
    }

    // The delay is ours, not the popup's: a loader letting the tip go ends
    // its handlers before it takes the tip out of the window, and the popup's
    // own delay would still open it then, with no window to open in.
    Timer {
        id: wait
        interval: delay
        onTriggered: show()
    }

    SkinToolTip {
        id: tip
        width: tipWidth > 0 ? tipWidth : implicitWidth
    }

    onParentChanged: if (!parent) close()
    // Nor may it open once its item has left the window (a page or pop-up
    // closing while the delay runs) or its window is hidden.
    onWindowShownChanged: if (!windowShown) close()
}
