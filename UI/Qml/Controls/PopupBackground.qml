import QtQuick 2.15

// The box behind a tool tip, menu or small pop-up, in the current palette:
// the style's own is a white box in either theme.
Rectangle {
    radius: 6 * Skin.scale
    color: Skin.current.color7
    border.width: 1
    border.color: Skin.current.color5
}
