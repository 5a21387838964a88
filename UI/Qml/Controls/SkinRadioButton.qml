import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A radio button in the program's palette: a ring with a dot when checked,
// and its label in the theme's text colour.
T.RadioButton {
    id: radio

    readonly property real s: Skin.scale

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 6 * s
    spacing: 6 * s
    font.family: Skin.regular

    indicator: Rectangle {
        x: radio.leftPadding
        y: radio.topPadding + (radio.availableHeight - height) / 2
        implicitWidth: 18 * radio.s
        implicitHeight: 18 * radio.s
        radius: width / 2
        color: Skin.current.color7
        border.width: radio.checked ? 5 * radio.s : 1
        border.color: radio.checked ? Skin.current.auxiliaryColor : Skin.current.neutral6
    }

    contentItem: Text {
        leftPadding: radio.indicator.width + radio.spacing
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: radio.text
        font: radio.font
        color: Skin.current.color2
    }
}
