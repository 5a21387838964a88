import QtQuick 2.15

// A titled row of tiles with an add tile in front. For configurations
// (configKind 0) the add tile asks the configurations page whether one more
// fits; the games-and-apps row (configKind 1) offers no add tile but an add
// button and a button that steps through its tiles.
Item {
    id: row

    property alias title: heading.text
    property int configKind: 0
    property alias model: list.model
    property alias delegate: list.delegate
    readonly property real s: Skin.scale
    readonly property real tileSize: 96 * s

    signal addKeyboardConfigure()
    signal mixKeyboardConfigure()
    signal addApp()

    function themed(name) {
        return "qrc:/Image/Configure/" + name + (Skin.themeName === "DarkTheme.qml" ? "_dark.svg" : "_day.svg")
    }

    // One tile on, back to the first after the last.
    function stepOn() {
        if (list.count === 0)
            return
        list.currentIndex = list.currentIndex < list.count - 1 ? list.currentIndex + 1 : 0
        list.positionViewAtIndex(list.currentIndex, ListView.Contain)
    }

    implicitHeight: heading.height + 12 * s + tileSize

    Text {
        id: heading
        textFormat: Text.PlainText
        color: Skin.current.color1
        font.family: Skin.medium
        font.pixelSize: 16 * row.s
    }

    Row {
        visible: row.configKind === 1
        anchors.right: parent.right
        anchors.verticalCenter: heading.verticalCenter
        spacing: 8 * row.s

        Repeater {
            model: [{ name: "addApplication", icon: "addConfigureList" }, { name: "nextApplication", icon: "nextApp" }]

            Image {
                objectName: modelData.name
                width: 20 * row.s
                height: width
                sourceSize: Qt.size(width, height)
                source: row.themed(modelData.icon)

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4 * row.s
                    onClicked: index === 0 ? row.addApp() : row.stepOn()
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "configItemList"
        anchors.top: heading.bottom
        anchors.topMargin: 12 * row.s
        width: row.width
        height: row.tileSize
        orientation: ListView.Horizontal
        spacing: 12 * row.s
        clip: true
        header: Item {
            width: addTile.visible ? row.tileSize + list.spacing : 0
            height: row.tileSize

            Rectangle {
                id: addTile
                objectName: "configItemAddTile"
                visible: row.configKind === 0
                width: row.tileSize
                height: row.tileSize
                radius: 12 * row.s
                color: Skin.current.color7
                border.width: 1
                border.color: Skin.current.color6

                Image {
                    anchors.centerIn: parent
                    width: 24 * row.s
                    height: width
                    source: row.themed("addConfigureList")
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (configure_Manager.getMaxConfigure())
                            row.addKeyboardConfigure()
                        else
                            row.mixKeyboardConfigure()
                    }
                }
            }
        }
    }
}
