import QtQuick 2.15
import QtQuick.Controls 2.15

// A tool tip in the program's palette and typeface.
ToolTip {
    id: tip

    readonly property real s: Skin.scale

    padding: 6 * s
    leftPadding: 10 * s
    rightPadding: 10 * s
    font.family: Skin.regular
    font.pixelSize: 12 * s

    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: tip.font
        color: Skin.current.color2
    }

    // Whole pixels: a width a fraction short of the text's own wraps it,
    // which changes the width again (a binding loop with some font setups).
    implicitWidth: Math.ceil(contentItem.implicitWidth) + leftPadding + rightPadding
    background: PopupBackground {}
}
