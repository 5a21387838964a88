import QtGraphicalEffects 1.15
import QtQuick 2.15

// OpacityMaskEffect's form for a scene graph on a graphics API.
OpacityMask {
    property Item effect

    source: effect.source
    maskSource: effect.maskSource
    invert: effect.invert
    cached: effect.cached
}
