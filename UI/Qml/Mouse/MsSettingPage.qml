import "qrc:/Component"
import "qrc:/Controls"
import "Performance/Controls"
import "Setting"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A mouse's settings page: the firmware of the mouse and its receiver, the
// product colour, the sleep time, the low-battery warning and the factory
// reset. It reads the mouse whenever it becomes the current page and after
// the mouse's configuration was switched, here or on the mouse.
Item {
    id: page
    objectName: "msSettingPage"

    readonly property real s: Skin.scale
    readonly property QtObject manager: typeof ms_set_manager !== "undefined" ? ms_set_manager : null
    // Known once the performance page has read the mouse's sensor mode.
    readonly property QtObject performance: typeof ms_performance_manager !== "undefined" ? ms_performance_manager
                                                                                       : null
    // The hyper-core sensor modes scan at full speed.
    readonly property int firstFullSpeedMode: 3
    readonly property int module: 24
    readonly property bool current: device_manager_HL.pageIndex === module
    readonly property int chip: device_manager_HL.chipType
    readonly property string series: device_list_HL.productSeries

    // A manager is published before the device page wires it to the data
    // engine: the read goes out once the opening is done.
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

    // A main and a second firmware version as one: either alone, or both
    // joined by " - ".
    function joined(main, second) {
        return [main, second].filter(function (version) { return version !== "" }).join(" - ")
    }

    onCurrentChanged: load()
    onManagerChanged: load()

    // Another configuration of the mouse has its own sleep time.
    Connections {
        target: configure_Manager
        ignoreUnknownSignals: true
        function onCurrentConfigurationChanged() {
            if (page.manager)
                page.manager.configurationShown()
            page.load()
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 24 * page.s
        contentHeight: panels.height + 24 * page.s
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.ScrollBar.vertical: SkinScrollBar {}

        Column {
            id: panels
            objectName: "settingPanels"
            visible: page.manager !== null
            width: Math.min(parent.width - 48 * page.s, 960 * page.s)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16 * page.s

            Row {
                width: parent.width
                spacing: 16 * page.s
                readonly property bool wired: page.manager ? page.manager.isWired : true

                MsFirmwarePanel {
                    objectName: "mouseFirmware"
                    width: parent.wired ? parent.width : (parent.width - parent.spacing) / 2
                    title: qsTr("Firmware Update")
                    version: page.manager ? page.joined(page.manager.curFWVersion, page.manager.curTransFWVersion) : ""
                    read: page.manager ? page.manager.versionsRead : false
                    updatable: page.chip !== 13
                    onUpdateClicked: page.manager.getRemoteFWVersion()
                    onLogClicked: page.manager.openFirmwareUpdateLogPopup()
                }

                MsFirmwarePanel {
                    objectName: "receiverFirmware"
                    visible: !parent.wired
                    width: (parent.width - parent.spacing) / 2
                    title: qsTr("Dongle Firmware Update")
                    version: page.manager ? page.joined(page.manager.curDongleVersion,
                                                        page.manager.curDongleTransVersion) : ""
                    read: page.manager ? page.manager.versionsRead : false
                    updatable: page.chip !== 13
                    onUpdateClicked: page.manager.getRemoteDongleVersion()
                    onLogClicked: page.manager.openDongleUpdateLogPopup()
                }
            }

            MsProductColorPanel {
                id: colours
                manager: page.manager
                visible: colours.colours > 0
            }

            MsSleepTimePanel {
                objectName: "sleepTimePanel"
                manager: page.manager
                visible: page.manager ? page.manager.offersSleepTime : false
                offersNeverSleep: [3, 6, 11].indexOf(page.chip) >= 0
                advisesShortSleep: page.performance !== null && page.performance.modeID >= page.firstFullSpeedMode
            }

            MsLowBatteryPanel {
                objectName: "lowBatteryPanel"
                manager: page.manager
                visible: page.manager ? page.manager.offersLowBatteryWarn : false
            }

            DialogButton {
                objectName: "factoryReset"
                visible: page.manager
                         ? page.manager.offersFactoryReset(page.series, page.chip, device_manager_HL.deviceName)
                         : false
                primary: false
                text: qsTr("Factory reset")
                onClicked: {
                    mask.show()
                    confirmReset.open()
                }
            }
        }
    }

    Mask {
        id: mask
        radius: 0
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    DialogSlot {
        id: confirmReset
        sourceComponent: DeleteInfo {
            objectName: "confirmReset"
            titleText: qsTr("Factory reset")
            titleText2: qsTr("All personalized settings will be deleted. Are you sure you want to factory reset?")
            onConfirmAction: {
                confirmReset.close()
                mask.hide()
                page.manager.resetToDeviceDefaults()
            }
            onCancelAction: {
                confirmReset.close()
                mask.hide()
            }
        }
    }
}
