import QtQuick 2.15

// Drawn in software as the source alone: the item's own opacity still
// applies, the mask does not.
SwitchedEffect {
    id: effect

    property var maskSource
    property bool invert: false
    property bool cached: false

    shaded: "Shaded/ShadedOpacityMask.qml"
}
