import QtQuick 2.15
import QtQuick.Controls 2.15

// The notification window of a switch a device made by itself: which
// device, what was switched, and the new value.
ApplicationWindow {
    id: tip

    readonly property real s: window.scale
    readonly property var theme: themeLoader.item
    readonly property var fonts: fontLoader.item
    readonly property int longestValue: 15

    function shortened(text) {
        return text.length > longestValue ? text.substring(0, longestValue) + "..." : text
    }

    width: 350 * s
    height: 140 * s
    color: "transparent"
    visible: false

    Loader {
        id: themeLoader
        source: "qrc:/Theme/" + (themeManager && themeManager.currentTheme.length > 0 ? themeManager.currentTheme
                                                                                       : "LightTheme.qml")
    }

    Loader {
        id: fontLoader
        source: "qrc:/FontManager.qml"
    }

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: tip.theme ? tip.theme.backgroundColor : "transparent"
        border.width: 1
        border.color: "#11000000"

        Row {
            x: 18 * tip.s
            y: 14 * tip.s
            spacing: 6 * tip.s

            Image {
                width: 16 * tip.s
                height: 16 * tip.s
                sourceSize: Qt.size(width, height)
                source: window.appIcon
            }

            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: "Orvel"
                color: tip.theme ? tip.theme.color5 : "gray"
                font.family: tip.fonts ? tip.fonts.oppoSansM.name : ""
                font.pixelSize: 12 * tip.s
            }
        }

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 18 * tip.s
            anchors.rightMargin: 18 * tip.s
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 12 * tip.s
            spacing: 6 * tip.s

            Text {
                textFormat: Text.PlainText
                objectName: "headline"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: window.deviceName + "  " + window.popupTextOne
                elide: Text.ElideRight
                color: tip.theme ? tip.theme.color2 : "black"
                font.family: tip.fonts ? tip.fonts.oppoSansB.name : ""
                font.pixelSize: 16 * tip.s
            }

            Text {
                textFormat: Text.PlainText
                objectName: "valueLine"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: window.popupTextTwo + "：  " + tip.shortened(qsTranslate("ViewHandler", window.popupTextThree))
                elide: Text.ElideRight
                color: tip.theme ? tip.theme.color3 : "black"
                font.family: tip.fonts ? tip.fonts.oppoSansR.name : ""
                font.pixelSize: 14 * tip.s
            }
        }
    }
}
