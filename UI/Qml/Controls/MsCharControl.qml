import QtQuick 2.15

// One character of the mouse remap page's palettes: a function that a click
// gives the selected key button, or that a press held for a moment drags
// onto a key button or combination chip. The page manager makes it, writes
// its function and look and places it; the AI grid uses it as its delegate.
Item {
    id: control

    property string keyword: ""
    property string name: ""
    property string alias: ""
    property string img: ""
    property string tip: ""
    property int code: 0
    property int mCode: 0
    property int type: 0
    property int stype: 0
    // "basic", "multimedia" or "keyboard"
    property string style: "basic"
    // The character the user is dragging.
    property bool dragged: false

    readonly property var manager: typeof ms_remap_manager !== "undefined" ? ms_remap_manager : null
    readonly property real s: Skin.scale
    // A multimedia character shows its picture beside its name.
    readonly property bool withIcon: style === "multimedia" && img !== ""
    readonly property bool highlighted: area.containsMouse || dragged
    // A key of the keyboard palette is one small unit: its name gets all of
    // its width to stay readable.
    readonly property bool small: style === "keyboard"

    Rectangle {
        id: face
        anchors.fill: parent
        anchors.margins: (control.small ? 1 : 3) * control.s
        radius: 6 * control.s
        color: control.highlighted ? Skin.current.themeOneColor9 : Skin.current.color7
        border.width: 1
        border.color: control.highlighted ? Skin.current.auxiliaryColor : Skin.current.color6

        Image {
            id: icon
            objectName: "charIcon"
            visible: control.withIcon
            anchors.left: parent.left
            anchors.leftMargin: 8 * control.s
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * control.s
            height: width
            sourceSize: Qt.size(width, height)
            // Each picture has a look for either theme's tiles.
            source: visible ? "qrc:/Image/Function/Remap/Characters/" + control.img + (Skin.dark ? "_dark.svg" : "_day.svg")
                            : ""
        }

        Text {
            objectName: "charLabel"
            anchors.fill: parent
            anchors.topMargin: 2 * control.s
            anchors.bottomMargin: 2 * control.s
            // Beside the picture, as the key buttons show a function.
            anchors.leftMargin: control.withIcon ? icon.x + icon.width + 6 * control.s : (control.small ? 0 : 2) * control.s
            anchors.rightMargin: (control.small ? 0 : 2) * control.s
            horizontalAlignment: control.withIcon ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A long name ("Scroll", "Insert" on one key unit) gets a smaller
            // font, or two lines, rather than an ellipsis, down to the
            // smallest text the pages draw.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 9 * control.s
            textFormat: Text.PlainText
            // A key of the keyboard palette shows as printed on the key. A
            // name run together (Japanese) marks where its words part with a
            // zero-width space: two lines break there, not inside a word.
            text: control.style === "keyboard" ? control.alias
                                               : qsTranslate("KeyFunctionTexts", control.alias).replace(/\u200B/g, "\n")
            color: control.highlighted ? Skin.current.auxiliaryColor : Skin.current.color2
            font.family: Skin.medium
            font.pixelSize: (control.style === "basic" ? 13 : (control.withIcon ? 12 : 11)) * control.s
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        pressAndHoldInterval: 400
        // Clicked or dragged since the pointer came.
        property bool picked: false
        onContainsMouseChanged: picked = false
        onPressed: {
            picked = true
            control.manager.moveDraggedRect()
        }
        onPressAndHold: {
            control.manager.showDuplicateRect(control)
            control.manager.dragDuplicateRect()
            control.manager.dragActive = true
        }
        onPositionChanged: {
            if (control.manager.dragActive)
                control.manager.dragDuplicateRect()
        }
        onReleased: {
            if (!control.manager.dragActive)
                return
            if (control.manager.draggedRect)
                control.manager.draggedRect.Drag.drop()
            control.manager.dragActive = false
            control.dragged = false
        }
        onClicked: control.manager.onCharControlClicked(control)
    }

    HoverToolTip {
        // Only what the caption does not say, and not once the character was
        // picked: a copy of it would float over its neighbours.
        shown: area.containsMouse && !area.pressed && !area.picked && control.tip !== ""
                 && control.tip !== control.alias
        delay: 600
        text: qsTranslate("KeyFunctionTexts", control.tip)
    }
}
