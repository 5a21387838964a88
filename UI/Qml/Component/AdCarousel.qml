import "qrc:/Controls"
import QtQuick 2.15
import QtQuick.Window 2.15

// An advertisement's pictures, one at a time in a rounded frame: the next
// every 7.5 s with a cross-fade, a dot per picture to pick one, and a click
// opens the picture's link in the browser.
Item {
    id: carousel

    property var pictures: []
    property var links: []
    property bool active: false
    property int shown: 0
    // The first picture loads first, the others once it is ready.
    property bool firstReady: false
    readonly property real s: Skin.scale

    onPicturesChanged: {
        shown = 0
        firstReady = false
    }
    onActiveChanged: if (active) shown = 0

    // Nobody sees the pictures turn in a hidden or minimised window.
    readonly property bool windowShown: Window.visibility !== Window.Hidden
                                        && Window.visibility !== Window.Minimized

    Timer {
        objectName: "turner"
        interval: 7500
        running: carousel.active && carousel.windowShown && carousel.pictures.length > 1
        repeat: true
        onTriggered: carousel.shown = (carousel.shown + 1) % carousel.pictures.length
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 16 * carousel.s
        color: Skin.current.color6
        clip: true

        Repeater {
            model: carousel.pictures.length

            Image {
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                source: index === 0 || carousel.firstReady ? carousel.pictures[index] : ""
                opacity: index === carousel.shown ? 1 : 0
                onStatusChanged: if (index === 0 && status === Image.Ready) carousel.firstReady = true

                Behavior on opacity {
                    NumberAnimation { duration: 500 }
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: carousel.links[carousel.shown] ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                var link = carousel.links[carousel.shown]
                if (link)
                    config_set_HL.openWebsite(link)
            }
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 14 * carousel.s
        spacing: 8 * carousel.s

        Repeater {
            model: carousel.pictures.length

            Rectangle {
                width: 8 * carousel.s
                height: width
                radius: width / 2
                color: index === carousel.shown ? "#FFFFFF" : "#80FFFFFF"

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4 * carousel.s
                    hoverEnabled: true
                    onEntered: carousel.shown = index
                    onClicked: carousel.shown = index
                }
            }
        }
    }
}
