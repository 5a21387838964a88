import "qrc:/Component"
import "qrc:/Controls"
import QtQuick 2.15

// The device page: one page per module of the open device and, below them,
// the bar that switches between them. A page loads its data when
// device_manager_HL.pageIndex names its module.
Item {
    id: devicePage
    objectName: "devicePage"

    readonly property real s: Skin.scale
    readonly property bool dark: Skin.dark
    // The bar's selected position.
    property int selected: device_manager_HL.enterModuleID
    // Firmware updates waiting for the device and its receiver; the last
    // module (the settings) carries the count.
    readonly property int updates: (device_manager_HL.firmwareUpdated ? 1 : 0)
                                   + (device_manager_HL.dongleUpdated ? 1 : 0)

    // The page of each module, by its id.
    readonly property var pages: ({
        0: "qrc:/KeyBoard/KBLightingPage.qml",
        1: "qrc:/KeyBoard/KBPerformancePage.qml",
        2: "qrc:/KeyBoard/KBRemapPage.qml",
        3: "qrc:/KeyBoard/KBScreenPage.qml",
        4: "qrc:/KeyBoard/KBSettingPage.qml",
        5: "qrc:/KeyBoard/KBTravelDistancePage.qml",
        20: "qrc:/Mouse/MsDpiPage.qml",
        21: "qrc:/Mouse/MsRemapPage.qml",
        22: "qrc:/Mouse/MsPerformancePage.qml",
        23: "qrc:/Mouse/MsParameterPage.qml",
        24: "qrc:/Mouse/MsSettingPage.qml",
        25: "qrc:/Station/SRDisplayManager.qml",
        26: "qrc:/Station/SRPlayShowManager.qml",
        27: "qrc:/Station/STLightingPage.qml",
        28: "qrc:/Station/STSettingPage.qml",
        40: "qrc:/Headphones/HpAudioPage.qml",
        41: "qrc:/Headphones/HpSurroundPage.qml",
        42: "qrc:/Headphones/HpMicrophonePage.qml",
        43: "qrc:/Headphones/HpSettingsPage.qml",
        44: "qrc:/Headphones/HpSoundEffectsPage.qml",
        50: "qrc:/Mouse/MsCrossScreenPage.qml"
    })
    readonly property string performanceTestPage: "qrc:/Mouse/MsPerformanceTestPage.qml"

    // One component per page file. A language change evaluates every binding
    // again (Qt 5's retranslate); a component made anew there would make the
    // page shown anew, and a keyboard's page would lose its keys.
    property var components: ({})

    function componentOf(page) {
        if (!components[page])
            components[page] = Qt.createComponent(page)
        return components[page]
    }

    function pageOf(id) {
        if (id === 22 && device_manager_HL.performanceTest)
            return performanceTestPage
        return pages[id] || ""
    }

    function shownName(name) {
        if (name === "Keyboard settings" || name === "Mouse settings")
            return qsTranslate("DeviceManager", "Settings")
        return qsTranslate("DeviceManager", name)
    }

    function enterModule() {
        device_manager_HL.pageIndex = device_manager_HL.findPageIndex(device_manager_HL.enterModuleID)
        selected = device_manager_HL.enterModuleID
        if (selected >= 0 && selected < barModel.count)
            window.moduleName = barModel.get(selected).name
    }

    Component.onCompleted: device_manager_HL.setBarTitleModel(barModel)

    Connections {
        target: device_manager_HL
        function onEnterModuleIDChanged() { devicePage.enterModule() }
    }

    ListModel {
        id: barModel
        objectName: "moduleBarModel"

        function appendItem(data) { append(data) }
    }

    Item {
        id: stack
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.top

        Repeater {
            model: barModel

            // Only the selected module's page exists, made in steps between
            // frames; a page left is let go. It shows once made: while it is
            // made its items stand in the scene before their bindings are
            // set, so a frame drawn then would show their defaults.
            Loader {
                readonly property string page: devicePage.pageOf(model.id_num)
                readonly property bool present: page !== "" && window.resourceExists(page)
                readonly property bool chosen: index === devicePage.selected
                objectName: "modulePage" + index
                anchors.fill: parent
                active: chosen
                visible: chosen && status === Loader.Ready
                asynchronous: true
                // Compiled on this thread; only the making is spread out.
                sourceComponent: !chosen ? null : present ? devicePage.componentOf(page) : missingPage
            }
        }
    }

    Component {
        id: missingPage

        EmptyState {
            picture: devicePage.dark ? "qrc:/Image/Home/module_pending_dark.svg"
                                     : "qrc:/Image/Home/module_pending_day.svg"
            title: qsTr("This setting is not available here")
            text: qsTr("This version of the program cannot show this page for the device.")
        }
    }

    Rectangle {
        id: bar
        objectName: "moduleBar"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 16 * devicePage.s
        width: modules.width + 16 * devicePage.s
        height: 72 * devicePage.s
        radius: 12 * devicePage.s
        color: Skin.current.color6

        Row {
            id: modules
            anchors.centerIn: parent
            spacing: 4 * devicePage.s

            Repeater {
                model: barModel

                Rectangle {
                    id: entry
                    objectName: "module" + index
                    readonly property int module: model.id_num
                    readonly property bool current: index === devicePage.selected
                    readonly property bool last: index === barModel.count - 1
                    width: 96 * devicePage.s
                    height: 60 * devicePage.s
                    radius: 8 * devicePage.s
                    color: current ? Skin.current.backgroundColor : "transparent"

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: 8 * devicePage.s
                        width: 24 * devicePage.s
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: "qrc:/Image/Function/" + model.img
                                + (entry.current ? (devicePage.dark ? "_pressed_dark.svg" : "_pressed_day.svg")
                                                 : "_normal.svg")
                    }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6 * devicePage.s
                        text: devicePage.shownName(model.name)
                        color: entry.current ? Skin.current.auxiliaryColor : Skin.current.color10
                        font.family: Skin.medium
                        font.pixelSize: 12 * devicePage.s
                    }

                    Rectangle {
                        objectName: "updateBadge"
                        visible: entry.last && !entry.current && devicePage.updates > 0
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 4 * devicePage.s
                        width: 16 * devicePage.s
                        height: width
                        radius: width / 2
                        color: Skin.current.funcColor1

                        Text {
                            anchors.centerIn: parent
                            text: devicePage.updates
                            color: "#FFFFFF"
                            font.family: Skin.figures
                            font.pixelSize: 10 * devicePage.s
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            window.moduleName = model.name
                            device_manager_HL.pageIndex = model.id_num
                            devicePage.selected = index
                        }
                    }
                }
            }
        }
    }
}
