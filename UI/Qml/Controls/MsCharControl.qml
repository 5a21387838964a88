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
    // A multimedia character shows its picture over a short label.
    readonly property bool withIcon: style === "multimedia" && img !== ""
    readonly property bool highlighted: area.containsMouse || dragged

    Rectangle {
        id: face
        anchors.fill: parent
        anchors.margins: (control.style === "keyboard" ? 2 : 3) * control.s
        radius: 6 * control.s
        color: control.highlighted ? Skin.current.themeOneColor9 : Skin.current.color7
        border.width: 1
        border.color: control.highlighted ? Skin.current.auxiliaryColor : Skin.current.color6

        Image {
            id: icon
            visible: control.withIcon
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 3 * control.s
            width: 16 * control.s
            height: width
            sourceSize: Qt.size(width, height)
            source: visible ? "qrc:/Image/Function/Remap/Characters/" + control.img + "_day.svg" : ""
        }

        Text {
            objectName: "charLabel"
            anchors.fill: parent
            anchors.topMargin: control.withIcon ? icon.height + 3 * control.s : 2 * control.s
            anchors.leftMargin: 2 * control.s
            anchors.rightMargin: 2 * control.s
            anchors.bottomMargin: 2 * control.s
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A long name ("Scroll", "Insert" on one key unit) gets a smaller
            // font, or two lines, rather than an ellipsis.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 6 * control.s
            textFormat: Text.PlainText
            text: qsTranslate("MSRemapManager", control.alias)
            color: control.highlighted ? Skin.current.auxiliaryColor : Skin.current.color2
            font.family: Skin.medium
            font.pixelSize: (control.style === "basic" ? 13 : (control.withIcon ? 9 : 11)) * control.s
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
        // The manager translated the tip already.
        text: control.tip
    }
}
