import "qrc:/Controls"
import QtQuick 2.15

// One application of the games-and-apps row: its icon and name, an icon per
// bound device, the bindings on hover, and buttons for the details and for
// removing the application.
Item {
    id: tile

    property bool dark: false
    property string appName
    property string appIcon
    property var bindings: null
    readonly property real s: Skin.scale
    readonly property bool bound: icons.count > 0

    signal entered()
    signal details()
    signal remove()

    function deviceIcon(type) {
        return "qrc:/Image/Icon/" + (type === 0 ? "device_keyboard_" : "device_mouse_") + (dark ? "dark.svg" : "day.svg")
    }

    width: 96 * s
    height: 96 * s

    Rectangle {
        anchors.fill: parent
        radius: 12 * tile.s
        clip: true
        color: Skin.current.backgroundColor
        border.width: 1
        border.color: area.containsMouse ? Skin.current.accent1 : Skin.current.color6

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14 * tile.s
            width: 36 * tile.s
            height: width
            source: tile.appIcon.length > 0 ? "data:image/png;base64," + tile.appIcon : ""
        }

        // Dims the icon so the name and buttons stand out.
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, tile.dark ? 0.25 : 0.06)
        }

        Text {
            objectName: "applicationName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 54 * tile.s
            textFormat: Text.PlainText
            text: tile.appName.length > 12 ? tile.appName.substring(0, 8) + "..." : tile.appName
            color: Skin.current.color1
            font.family: Skin.medium
            font.pixelSize: 12 * tile.s
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * tile.s
            spacing: 2 * tile.s

            Repeater {
                id: icons
                model: tile.bindings

                Image {
                    width: 14 * tile.s
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: tile.deviceIcon(model.deviceType)
                }
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onEntered: tile.entered()
    }

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6 * tile.s
        spacing: 4 * tile.s

        Image {
            objectName: "applicationDetails"
            visible: tile.bound
            width: 16 * tile.s
            height: width
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/Configure/appDetails" + (tile.dark ? "_dark.svg" : "_day.svg")

            MouseArea {
                anchors.fill: parent
                onClicked: tile.details()
            }
        }

        Image {
            objectName: "deleteApplication"
            width: 16 * tile.s
            height: width
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/Configure/deleteConfigureList" + (tile.dark ? "_dark.svg" : "_day.svg")

            MouseArea {
                anchors.fill: parent
                onClicked: tile.remove()
            }
        }
    }

    // The bindings, above the tile while the pointer rests on it.
    SkinToolTip {
        visible: area.containsMouse && tile.bound
        y: -height - 4 * tile.s
        contentItem: Column {
            spacing: 4 * tile.s

            Repeater {
                model: tile.bindings

                Row {
                    spacing: 6 * tile.s

                    Image {
                        width: 14 * tile.s
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: tile.deviceIcon(model.deviceType)
                    }

                    Text {
                        textFormat: Text.PlainText
                        text: window.getProductName(model.deviceName) + "  "
                              + qsTranslate("ConfigureManager", model.configName)
                        color: Skin.current.color1
                        font.family: Skin.regular
                        font.pixelSize: 12 * tile.s
                    }
                }
            }
        }
    }
}
