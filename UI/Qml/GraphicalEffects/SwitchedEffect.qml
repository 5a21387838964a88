import QtQuick 2.15

// An effect in two forms: the shader form where the scene graph runs on a
// graphics API, and a form the software renderer can draw, which runs no
// shader (by default the source as it is). The pages import effects from
// this folder, so both forms are chosen in one place.
Item {
    id: effect

    property var source
    property Component shaded
    property Component drawn: plainSource

    Loader {
        anchors.fill: parent
        active: GraphicsInfo.api !== GraphicsInfo.Unknown
        sourceComponent: GraphicsInfo.api === GraphicsInfo.Software ? effect.drawn : effect.shaded
    }

    Component {
        id: plainSource

        ShaderEffectSource {
            sourceItem: effect.source
        }
    }
}
