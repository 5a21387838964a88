import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A scroll bar in the program's palette: a thin rounded thumb, shown
// whenever the view holds more than it shows (so that a user sees it
// scrolls), and stronger while it scrolls or the pointer holds it.
T.ScrollBar {
    id: bar

    readonly property real s: Skin.scale

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 2 * s
    policy: T.ScrollBar.AsNeeded
    visible: policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    contentItem: Rectangle {
        implicitWidth: 6 * bar.s
        implicitHeight: 6 * bar.s
        radius: width / 2
        color: bar.pressed ? Skin.current.neutral5 : Skin.current.neutral7
        opacity: bar.policy === T.ScrollBar.AlwaysOn || bar.size < 1.0 ? (bar.active ? 0.75 : 0.5) : 0

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
}
