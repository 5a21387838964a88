import QtGraphicalEffects 1.15
import QtQuick 2.15

// DropShadowEffect's form for a scene graph on a graphics API.
DropShadow {
    property Item effect

    source: effect.source
    color: effect.color
    radius: effect.radius
    samples: effect.samples
    spread: effect.spread
    horizontalOffset: effect.horizontalOffset
    verticalOffset: effect.verticalOffset
    transparentBorder: effect.transparentBorder
    cached: effect.cached
}
