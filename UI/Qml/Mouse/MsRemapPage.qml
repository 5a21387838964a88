import "qrc:/Controls"
import "qrc:/Mouse/Remap"
import QtQuick 2.15

// The remap page of a mouse: the mouse with its key buttons on the left,
// and on the right the tabs of what can be given to them: the functions of
// the "Common" tab, the shortcut of the "Combination" tab, and the macros.
// The page loads whenever the device page shows it, and again when the
// configuration of the mouse changes.
Item {
    id: page
    objectName: "msRemapPage"

    readonly property var manager: ms_remap_manager
    readonly property real s: Skin.scale
    readonly property int moduleId: 21
    readonly property string picture: "qrc:/Image/Device/" + device_list_HL.getDeviceImg(manager ? manager.deviceName : "") + ".png"
    // The tab of the Common palette, for the characters shown under it.
    property int commonTab: 0
    readonly property alias commonCharacters: commonCharacterArea
    readonly property alias macroArea: macroPanel

    function load() {
        if (manager && device_manager_HL.pageIndex === moduleId)
            manager.loadInfo()
    }

    Component.onCompleted: load()

    Connections {
        target: device_manager_HL
        function onPageIndexChanged() { page.load() }
    }

    // Another configuration of the mouse has other functions on its buttons.
    Connections {
        target: configure_Manager
        function onCurConfigNameChanged() { page.load() }
    }

    Rectangle {
        id: mouseCard
        objectName: "remapMouseCard"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 24 * page.s
        width: parent.width * 0.5
        radius: 12 * page.s
        color: Skin.current.color7

        Image {
            id: mouseImage
            objectName: "remapPicture"
            anchors.centerIn: parent
            width: 240 * page.s
            height: 180 * page.s
            fillMode: Image.PreserveAspectFit
            smooth: true
            source: window.resourceExists(page.picture) ? page.picture : ""
        }

        KeysPanel {
            objectName: "keysPanel"
            anchors.fill: parent
            manager: page.manager
            originX: mouseImage.x
            originY: mouseImage.y
            dropsAccepted: page.manager !== null && page.manager.submoduleName === "Common"
        }
    }

    Rectangle {
        id: functionCard
        anchors.left: mouseCard.right
        anchors.right: parent.right
        anchors.top: mouseCard.top
        anchors.bottom: mouseCard.bottom
        anchors.leftMargin: 16 * page.s
        anchors.rightMargin: 24 * page.s
        radius: 12 * page.s
        color: mouseCard.color

        Row {
            id: tabs
            objectName: "remapTabs"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 20 * page.s
            spacing: 24 * page.s

            Repeater {
                model: page.manager ? page.manager.submoduleNames : []

                Column {
                    objectName: "remapTab" + index
                    readonly property bool current: page.manager !== null && page.manager.submoduleName === modelData
                    spacing: 6 * page.s

                    Text {
                        textFormat: Text.PlainText
                        text: qsTranslate("MSRemapManager", modelData)
                        color: parent.current ? Skin.current.color1 : Skin.current.color5
                        font.family: parent.current ? Skin.bold : Skin.medium
                        font.pixelSize: 16 * page.s

                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -6 * page.s
                            cursorShape: Qt.PointingHandCursor
                            onClicked: page.manager.submoduleName = modelData
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 3 * page.s
                        radius: height / 2
                        color: parent.current ? Skin.current.auxiliaryColor : "transparent"
                    }
                }
            }
        }

        Item {
            id: tabContent
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tabs.bottom
            anchors.bottom: parent.bottom
            anchors.margins: 20 * page.s

            Item {
                id: commonPanel
                objectName: "commonPanel"
                anchors.fill: parent
                visible: page.manager !== null && page.manager.submoduleName === "Common"

                Row {
                    id: commonTabs
                    spacing: 8 * page.s

                    Repeater {
                        model: page.manager ? page.manager.commonModuleNames : []

                        Rectangle {
                            readonly property bool current: page.commonTab === index
                            width: label.implicitWidth + 24 * page.s
                            height: 30 * page.s
                            radius: height / 2
                            color: current ? Skin.current.auxiliaryColor : "transparent"
                            border.width: current ? 0 : 1
                            border.color: Skin.current.color6

                            Text {
                                id: label
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: qsTranslate("MSRemapManager", modelData)
                                color: parent.current ? Skin.current.universalWhite : Skin.current.color2
                                font.family: Skin.medium
                                font.pixelSize: 13 * page.s
                            }

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: page.commonTab = index
                            }
                        }
                    }
                }

                Item {
                    id: commonCharacterArea
                    objectName: "commonCharacters"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: commonTabs.bottom
                    anchors.topMargin: 16 * page.s
                    anchors.bottom: parent.bottom
                }
            }

            KeyCombinationPanel {
                objectName: "combinationPanel"
                anchors.fill: parent
                visible: page.manager !== null && page.manager.submoduleName === "Combination"
            }

            Item {
                id: macroPanel
                objectName: "macroPanel"
                anchors.fill: parent
                visible: page.manager !== null && page.manager.submoduleName === "Macro"
            }
        }
    }
}
