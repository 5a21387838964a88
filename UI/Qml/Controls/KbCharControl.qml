import QtQuick 2.15

// One character of the keyboard remap page's panels: a function that a click
// gives the selected key, or picks up to be carried to a key or an editor
// slot. The page manager makes it, writes its function and look and places
// it; its state follows the module shown.
Item {
    id: control

    property bool selected: false
    // "basic" or "multimedia"
    property string style: "basic"
    property string name: ""
    property string alias: ""
    property string url: ""
    property string tip: ""
    // The character being carried.
    property bool dragged: false

    signal m_clicked(var item)

    function followPointer() {
        if (!manager)
            return
        const global = mapToGlobal(area.mouseX, area.mouseY)
        manager.x = global.x
        manager.y = global.y
    }

    readonly property var manager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property real s: Skin.scale
    readonly property bool carried: dragged && manager !== null && manager.displayed
    readonly property bool highlighted: area.containsMouse || carried || selected

    // default, or the advanced editor shown: DKS, MT or TGL.
    state: "default"
    // The advanced editors take no Fn.
    visible: name !== "Fn" || state === "default"
    // The dynamic keystroke editor holds four characters at most.
    opacity: state === "DKS" && !selected && manager !== null && manager.count >= 4 ? 0.4 : 1

    // A key of the Basic panel is one small unit: its name gets all of its
    // width to stay readable.
    readonly property bool small: style === "basic"

    Rectangle {
        anchors.fill: parent
        anchors.margins: (control.small ? 1 : 2) * control.s
        radius: 6 * control.s
        color: control.highlighted ? Skin.current.themeOneColor9 : Skin.current.color7
        border.width: 1
        border.color: control.highlighted ? Skin.current.auxiliaryColor : Skin.current.color6

        Image {
            objectName: "charIcon"
            visible: control.url !== ""
            anchors.centerIn: parent
            // At the size it is drawn for: a tile has no room for a caption.
            width: 24 * control.s
            height: width
            sourceSize: Qt.size(width, height)
            // Each picture has a look for either theme's tiles.
            source: visible ? "qrc:/Image/Function/Remap/Characters/" + control.url + (Skin.dark ? "_dark.svg" : "_day.svg")
                            : ""
        }

        Text {
            objectName: "charLabel"
            visible: control.url === ""
            anchors.fill: parent
            anchors.topMargin: 2 * control.s
            anchors.bottomMargin: 2 * control.s
            anchors.leftMargin: (control.small ? 0 : 2) * control.s
            anchors.rightMargin: anchors.leftMargin
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A long name ("Caps Lock", "Back Space", two-line keys) gets a
            // smaller font rather than an ellipsis, down to the smallest text
            // the pages draw.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 9 * control.s
            textFormat: Text.PlainText
            text: control.name
            color: control.highlighted ? Skin.current.auxiliaryColor : Skin.current.color2
            font.family: Skin.medium
            font.pixelSize: (control.style === "basic" ? 11 : 10) * control.s
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        // A carried character follows the pointer over the panel too.
        onEntered: control.followPointer()
        onPositionChanged: control.followPointer()
        // Clicked since the pointer came.
        property bool picked: false
        onContainsMouseChanged: picked = false
        onClicked: {
            picked = true
            control.m_clicked(control)
        }
    }

    // Not once the character was picked: a copy of it would float over its
    // neighbours.
    HoverToolTip {
        shown: control.style === "multimedia" && area.containsMouse && !area.picked && control.tip !== ""
        delay: 600
        text: qsTranslate("KeyFunctionTexts", control.tip)
    }
}
