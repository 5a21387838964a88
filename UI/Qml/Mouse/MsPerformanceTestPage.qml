import "qrc:/Component"
import "qrc:/Controls"
import "Performance/Controls"
import QtQuick 2.15

// The performance page in test mode: the sensor mode the mouse uses at each
// report rate, the current rate marked.
Item {
    id: page
    objectName: "msPerformanceTestPage"

    readonly property real s: Skin.scale
    readonly property QtObject manager: ms_performance_manager
    readonly property bool current: device_manager_HL.pageIndex === 22
    readonly property var modes: manager ? manager.modeList : []
    readonly property var hertz: [125, 250, 500, 1000, 2000, 4000, 8000]
    readonly property var modeNames: [qsTr("Office"), qsTr("Balance"), qsTr("Fire"), qsTr("Hyper core"),
                                      qsTr("Gaming hyper core"), qsTr("Fury gaming")]

    // A manager is published before the device page wires it to the data
    // engine: the read goes out once the opening is done, once for the
    // reasons that came together.
    function read() {
        if (current && manager)
            manager.loadInfo(device_manager_HL.pageIndex)
    }
    PageLoad {
        id: pageLoad
        onRead: page.read()
    }
    function load() {
        pageLoad.load()
    }

    onCurrentChanged: load()
    onManagerChanged: load()

    PanelCard {
        width: Math.min(parent.width - 48 * page.s, 640 * page.s)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24 * page.s
        title: qsTr("Sensor mode at each polling rate")
        note: page.modes.length > 0 ? qsTr("As the mouse reported them.")
                                    : qsTr("The mouse did not report its sensor modes.")

        Repeater {
            model: page.modes.length > 0 ? page.hertz.length : 0

            Rectangle {
                objectName: "rateMode" + index
                readonly property bool atRate: page.manager && page.manager.returnRate === index
                readonly property int mode: index < page.modes.length ? page.modes[index] : -1
                width: parent.width
                height: 40 * page.s
                radius: 8 * page.s
                color: atRate ? Skin.current.themeOneColor9 : Skin.current.color6

                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 16 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: page.hertz[index] + " Hz"
                    color: Skin.current.color1
                    font.family: Skin.figures
                    font.pixelSize: 14 * page.s
                }

                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 16 * page.s
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: parent.mode >= 0 && parent.mode < page.modeNames.length ? page.modeNames[parent.mode]
                                                                                : qsTr("Mode %1").arg(parent.mode)
                    color: parent.atRate ? Skin.current.auxiliaryColor : Skin.current.color1
                    font.family: Skin.medium
                    font.pixelSize: 14 * page.s
                }
            }
        }
    }
}
