import "qrc:/Controls"
import "qrc:/Controls/BatteryLevel.js" as BatteryLevel
import QtQuick 2.15

// One card of the home page's strip: a device with its picture, name,
// connection and battery, or an advertisement with its icon, title and
// subtitle (no battery).
Rectangle {
    id: card

    property bool selected: false
    property bool dark: false
    property string name
    property string subTitle
    property bool isAdvertisement: false
    property string picture
    property string connectType
    property string battery
    property int batteryStatus: 0
    readonly property real s: Skin.scale
    readonly property string theme: dark ? "dark" : "day"
    // Charging (2, 3) shows the plug; a known level shows the percentage.
    readonly property bool charging: batteryStatus > 1
    readonly property bool showsBattery: !isAdvertisement && (battery !== "" || charging)

    signal clicked()

    radius: 12 * s
    color: selected ? Skin.current.themeOneColor9 : (area.containsMouse ? Skin.current.color6 : "transparent")
    border.width: selected ? 2 * s : 0
    border.color: Skin.current.themeOneColor

    Image {
        id: image
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 10 * card.s
        width: parent.width - 40 * card.s
        height: parent.height * 0.55
        fillMode: Image.PreserveAspectFit
        // Scaled down as it loads, so the large picture stays smooth.
        sourceSize: Qt.size(width, height)
        source: card.picture
        asynchronous: true
    }

    Text {
        id: title
        anchors.top: image.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8 * card.s
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: card.isAdvertisement ? card.name + "\n" + card.subTitle : card.name
        color: Skin.current.color1
        font.family: Skin.medium
        font.pixelSize: 14 * card.s
    }

    Row {
        anchors.top: title.bottom
        anchors.topMargin: 4 * card.s
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6 * card.s
        visible: !card.isAdvertisement

        Image {
            width: 16 * card.s
            height: 16 * card.s
            sourceSize: Qt.size(width, height)
            source: card.connectType === "" ? "" : "qrc:/Image/Home/" + card.connectType + "_image_" + card.theme + ".svg"
        }

        Image {
            objectName: "batteryIcon"
            visible: card.showsBattery
            width: 24 * card.s
            height: 16 * card.s
            sourceSize: Qt.size(width, height)
            source: card.charging ? "qrc:/Image/Home/charging_" + card.theme + ".svg" : BatteryLevel.picture(card.battery)
        }

        Text {
            objectName: "batteryText"
            visible: card.showsBattery && card.battery !== ""
            textFormat: Text.PlainText
            text: card.battery + "%"
            color: Skin.current.color3
            font.family: Skin.figures
            font.pixelSize: 13 * card.s
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: card.clicked()
    }
}
