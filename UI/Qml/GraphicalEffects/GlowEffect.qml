import QtGraphicalEffects 1.15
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

    shaded: Component {
        Glow {
            source: effect.source
            color: effect.color
            radius: effect.radius
            samples: effect.samples
            spread: effect.spread
            transparentBorder: effect.transparentBorder
            cached: effect.cached
        }
    }
}
