import QtQuick 2.15

// Drawn in software as the source over a picture of the shadow of a
// rectangle with rounded corners of cornerRadius: right for the cards and
// panels that cast shadows here.
SwitchedEffect {
    id: effect

    property color color: "black"
    property real radius: 4
    property int samples: 9
    property real spread: 0
    property real horizontalOffset: 0
    property real verticalOffset: 0
    property bool transparentBorder: true
    property bool cached: false
    property real cornerRadius: 0
    // The source draws itself above the shadow, so the software form draws
    // the shadow alone and keeps no copy of the source's pixels.
    property bool shadowOnly: false

    shaded: "Shaded/ShadedDropShadow.qml"

    drawn: Component {
        Item {
            readonly property int margin: Math.ceil(effect.radius)
            readonly property int border: margin + Math.ceil(effect.cornerRadius)

            BorderImage {
                objectName: "shadowPicture"
                x: effect.horizontalOffset - parent.margin
                y: effect.verticalOffset - parent.margin
                width: parent.width + 2 * parent.margin
                height: parent.height + 2 * parent.margin
                border { left: parent.border; top: parent.border; right: parent.border; bottom: parent.border }
                source: "image://shadow/" + Math.ceil(effect.cornerRadius) + "/" + parent.margin + "/"
                        + effect.spread + "/" + String(effect.color).substring(1)
            }

            ShaderEffectSource {
                anchors.fill: parent
                visible: !effect.shadowOnly
                sourceItem: effect.shadowOnly ? null : effect.source
            }
        }
    }
}
