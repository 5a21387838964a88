import "qrc:/Controls"
import QtQuick 2.15

// A titled card of the performance pages; what it holds stacks below the
// title and its note.
Rectangle {
    id: card

    property alias title: heading.text
    property alias note: explanation.text
    default property alias content: body.data
    // False where the device lacks what the card sets: what it holds shows
    // disabled and faded, as other disabled controls, on the card's colour;
    // its title and note are greyed, as a disabled dialog button's text is,
    // and still read in either theme.
    property bool offered: true
    readonly property real s: Skin.scale

    // What its content needs; cards side by side take the taller one's.
    readonly property real naturalHeight: column.implicitHeight + 40 * s

    width: parent ? parent.width : 0
    height: naturalHeight
    radius: 12 * s
    color: Skin.current.color7

    Column {
        id: column
        x: 24 * card.s
        y: 20 * card.s
        width: card.width - 48 * card.s
        spacing: 6 * card.s
        enabled: card.offered

        Text {
            id: heading
            textFormat: Text.PlainText
            color: card.offered ? Skin.current.color1 : Skin.current.color5
            font.family: Skin.bold
            font.pixelSize: 16 * card.s
        }

        Text {
            id: explanation
            textFormat: Text.PlainText
            visible: text !== ""
            width: parent.width
            wrapMode: Text.Wrap
            color: Skin.current.color5
            font.family: Skin.regular
            font.pixelSize: 12 * card.s
        }

        Column {
            id: body
            width: parent.width
            opacity: enabled ? 1 : 0.4
            topPadding: 10 * card.s
            spacing: 12 * card.s
        }
    }
}
