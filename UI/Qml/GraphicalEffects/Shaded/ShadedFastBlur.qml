import QtGraphicalEffects 1.15
import QtQuick 2.15

// FastBlurEffect's form for a scene graph on a graphics API.
FastBlur {
    property Item effect

    source: effect.source
    radius: effect.radius
    transparentBorder: effect.transparentBorder
    cached: effect.cached
}
