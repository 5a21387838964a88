import QtGraphicalEffects 1.15
import QtQuick 2.15

// DesaturateEffect's form for a scene graph on a graphics API.
Desaturate {
    property Item effect

    source: effect.source
    desaturation: effect.desaturation
    cached: effect.cached
}
