import QtQuick 2.15

// An effect in two forms: the shader form where the scene graph runs on a
// graphics API, and a form the software renderer can draw, which runs no
// shader (by default the source as it is). The pages import effects from
// this folder, so both forms are chosen in one place.
// The shader form lies in a file of its own, made with its `effect` set to
// this item: under the software renderer, Qt's module of shader effects is
// then never loaded.
Item {
    id: effect

    property var source
    // The shader form's file.
    property url shaded
    property Component drawn: plainSource

    Loader {
        anchors.fill: parent
        active: GraphicsInfo.api === GraphicsInfo.Software
        sourceComponent: effect.drawn
    }

    Loader {
        anchors.fill: parent
        active: GraphicsInfo.api !== GraphicsInfo.Unknown && GraphicsInfo.api !== GraphicsInfo.Software
        // Loaded as it turns active, with the effect set before its
        // bindings first run.
        Component.onCompleted: setSource(effect.shaded, {"effect": effect})
    }

    Component {
        id: plainSource

        ShaderEffectSource {
            sourceItem: effect.source
        }
    }
}
