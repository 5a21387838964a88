import QtGraphicalEffects 1.15
import QtQuick 2.15

// Drawn in software without the blur.
SwitchedEffect {
    id: effect

    property real radius: 0
    property bool transparentBorder: false
    property bool cached: false

    shaded: Component {
        FastBlur {
            source: effect.source
            radius: effect.radius
            transparentBorder: effect.transparentBorder
            cached: effect.cached
        }
    }
}
