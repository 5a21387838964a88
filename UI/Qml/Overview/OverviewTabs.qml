import "qrc:/Controls"
import QtQuick 2.15

// The segmented control over the overview of a mouse reached through its
// station: "Mouse" or "Station".
Row {
    id: tabs

    property int currentIndex: 0
    readonly property real s: Skin.scale

    spacing: 0

    Repeater {
        model: [qsTr("Mouse"), qsTr("Station")]

        delegate: Rectangle {
            readonly property bool current: index === tabs.currentIndex

            objectName: index === 0 ? "overviewMouseTab" : "overviewStationTab"
            width: 90 * tabs.s
            height: 28 * tabs.s
            radius: 6 * tabs.s
            color: current ? Skin.current.themeOneColor0 : "transparent"
            border.width: 1
            border.color: Skin.current.themeOneColor0

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: modelData
                color: parent.current ? "#FFFFFF" : Skin.current.color1
                font.family: Skin.medium
                font.pixelSize: 14 * tabs.s
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: tabs.currentIndex = index
            }
        }
    }
}
