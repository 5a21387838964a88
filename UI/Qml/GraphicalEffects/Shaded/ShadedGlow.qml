import QtGraphicalEffects 1.15
import QtQuick 2.15

// GlowEffect's form for a scene graph on a graphics API.
Glow {
    property Item effect

    source: effect.source
    color: effect.color
    radius: effect.radius
    samples: effect.samples
    spread: effect.spread
    transparentBorder: effect.transparentBorder
    cached: effect.cached
}
