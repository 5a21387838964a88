import QtQuick 2.15

// The on-screen keyboard: the keyboard's picture with the key area on it.
// The keyboard service creates the key items inside keysParent and moves the
// pane from page to page. In display mode 1 a mouse area over the keys turns
// drags into rubber-band selections.
Item {
    id: pane

    property real scaleFactor: window.scale
    property int displayMode: 0
    property int pageIndex: 0
    property string img: ""
    property int leftPadding: 0
    property int rightPadding: 0
    property int topPadding: 0
    property int bottomPadding: 0
    property int keysWidth: 0
    property int keysHeight: 0
    readonly property alias keysParent: keyArea
    property bool downKeyControl: false
    property var engine: null

    signal mouseXYChanged(int x, int y)
    signal topItemDown(bool isDown)

    anchors.fill: parent

    Image {
        id: picture

        objectName: "picture"
        anchors.centerIn: parent
        width: keyArea.width + (pane.leftPadding + pane.rightPadding) * pane.scaleFactor
        height: keyArea.height + (pane.topPadding + pane.bottomPadding) * pane.scaleFactor
        asynchronous: true
        source: pane.img === "" ? "" : "qrc:/Image/BackImage/" + pane.img + "_" + themeManager.themeFlag + ".png"

        Item {
            id: keyArea

            objectName: "keyArea"
            x: pane.leftPadding * pane.scaleFactor
            y: pane.topPadding * pane.scaleFactor
            width: pane.keysWidth * pane.scaleFactor
            height: pane.keysHeight * pane.scaleFactor
        }

        // Above the keys, so in mode 1 it takes the clicks they would get.
        MouseArea {
            objectName: "rubberBand"
            x: keyArea.x
            y: keyArea.y
            width: keyArea.width
            height: keyArea.height
            enabled: pane.displayMode === 1
            // The key under the press is swept too, so a click selects it.
            onPressed: {
                pane.topItemDown(true)
                pane.mouseXYChanged(mouse.x, mouse.y)
            }
            onReleased: pane.topItemDown(false)
            onPositionChanged: {
                if (pressed)
                    pane.mouseXYChanged(mouse.x, mouse.y)
            }
        }
    }
}
