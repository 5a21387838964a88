import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A check box in the program's palette: a rounded square, filled when
// checked.
T.CheckBox {
    id: box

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
        x: box.leftPadding
        y: box.topPadding + (box.availableHeight - height) / 2
        implicitWidth: 16 * box.s
        implicitHeight: 16 * box.s
        radius: 3 * box.s
        color: box.checked ? Skin.current.auxiliaryColor : Skin.current.color7
        border.width: 1
        border.color: box.checked ? Skin.current.auxiliaryColor : Skin.current.neutral6

        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            radius: width / 4
            visible: box.checked
            color: "#FFFFFF"
        }
    }

    contentItem: Text {
        leftPadding: box.indicator.width + box.spacing
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: box.text
        font: box.font
        color: Skin.current.color2
    }
}
