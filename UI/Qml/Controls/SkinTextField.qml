import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A one-line text field in the program's palette and typeface.
T.TextField {
    id: field

    readonly property real s: Skin.scale

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, 120 * s)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: 6 * s
    leftPadding: 8 * s
    rightPadding: 8 * s
    color: Skin.current.color1
    selectionColor: Skin.current.auxiliaryColor
    selectedTextColor: "#FFFFFF"
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    font.family: Skin.regular

    Text {
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        visible: field.length === 0 && field.preeditText === ""
        elide: Text.ElideRight
        verticalAlignment: field.verticalAlignment
        textFormat: Text.PlainText
        text: field.placeholderText
        font: field.font
        color: Skin.current.color5
    }

    background: Rectangle {
        implicitHeight: 32 * field.s
        radius: 6 * field.s
        color: Skin.current.color7
        border.width: 1
        border.color: field.activeFocus ? Skin.current.auxiliaryColor : Skin.current.color6
    }
}
