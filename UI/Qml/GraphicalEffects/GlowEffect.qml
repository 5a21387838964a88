import QtQuick 2.15

// Drawn in software without the glow.
SwitchedEffect {
    id: effect

    property color color: "white"
    property real radius: 4
    property int samples: 9
    property real spread: 0
    property bool transparentBorder: true
    property bool cached: false

    shaded: "Shaded/ShadedGlow.qml"
}
