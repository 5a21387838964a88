import "qrc:/Controls"
import QtQuick 2.15

// An on/off switch that only asks: a click reports the state wanted, and the
// switch shows what on holds, so a refused change never shows as made.
// Mixed (the things it stands for differ), it shows neither state, with
// its knob in the middle, and a click asks for on.
Rectangle {
    id: toggle

    property bool on: false
    property bool mixed: false
    property string tip: ""
    readonly property real s: Skin.scale

    signal switched(bool wanted)

    width: 40 * s
    height: 22 * s
    radius: height / 2
    color: on && !mixed ? Skin.current.auxiliaryColor : Skin.current.color5

    // Mixed: half of the track in the colour of on, under the knob.
    Rectangle {
        visible: toggle.mixed
        x: toggle.width / 2
        width: toggle.width / 2
        height: toggle.height
        radius: toggle.radius
        color: Skin.current.auxiliaryColor
        opacity: 0.5
    }

    Rectangle {
        width: toggle.height - 4 * toggle.s
        height: width
        radius: width / 2
        y: 2 * toggle.s
        x: toggle.mixed ? (toggle.width - width) / 2 : toggle.on ? toggle.width - width - 2 * toggle.s : 2 * toggle.s
        color: "#FFFFFF"

        Behavior on x {
            NumberAnimation { duration: 120 }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: toggle.switched(toggle.mixed || !toggle.on)
    }

    Rectangle {
        visible: toggle.tip !== "" && area.containsMouse
        anchors.bottom: parent.top
        anchors.bottomMargin: 6 * toggle.s
        anchors.right: parent.right
        width: Math.min(tipText.implicitWidth, 280 * toggle.s) + 16 * toggle.s
        height: tipText.height + 12 * toggle.s
        radius: 6 * toggle.s
        color: Skin.current.color2
        z: 1

        Text {
            id: tipText
            x: 8 * toggle.s
            y: 6 * toggle.s
            width: Math.min(implicitWidth, 280 * toggle.s)
            text: toggle.tip
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Skin.current.color7
            font.family: Skin.regular
            font.pixelSize: 12 * toggle.s
        }
    }
}
