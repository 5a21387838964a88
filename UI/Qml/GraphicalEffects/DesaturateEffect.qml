import QtQuick 2.15

// Drawn in software without the desaturation.
SwitchedEffect {
    id: effect

    property real desaturation: 0
    property bool cached: false

    shaded: "Shaded/ShadedDesaturate.qml"
}
