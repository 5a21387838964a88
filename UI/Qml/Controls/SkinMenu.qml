import QtQuick 2.15
import QtQuick.Controls 2.15

// A menu in the program's palette and typeface; its items and submenus take
// the palette from it.
Menu {
    font.family: Skin.regular
    font.pixelSize: 13 * Skin.scale
    palette.window: Skin.current.color7
    palette.windowText: Skin.current.color2
    palette.text: Skin.current.color2
    palette.buttonText: Skin.current.color2
    palette.light: Skin.current.color6
    palette.midlight: Skin.current.color6
    palette.mid: Skin.current.color5
    palette.dark: Skin.current.color5

    background: PopupBackground {
        implicitWidth: 180 * Skin.scale
        implicitHeight: 36 * Skin.scale
    }
}
