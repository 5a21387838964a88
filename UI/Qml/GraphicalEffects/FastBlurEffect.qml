import QtQuick 2.15

// Drawn in software without the blur.
SwitchedEffect {
    id: effect

    property real radius: 0
    property bool transparentBorder: false
    property bool cached: false

    shaded: "Shaded/ShadedFastBlur.qml"
}
