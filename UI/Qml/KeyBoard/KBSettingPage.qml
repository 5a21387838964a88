import "qrc:/Component"
import "qrc:/Controls"
import "../Mouse/Setting"
import "Setting"
import "Version"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A keyboard's settings page: the firmware of the keyboard and its
// receiver, the product colour, the USB report rate, the sleep time and the
// factory reset. It reads the keyboard whenever it becomes the current page
// and after the keyboard switched its configuration.
Item {
    id: page
    objectName: "kbSettingPage"

    readonly property real s: Skin.scale
    readonly property QtObject manager: typeof kb_set_manager !== "undefined" ? kb_set_manager : null
    readonly property QtObject travel: typeof kb_travelDistance_manager !== "undefined" ? kb_travelDistance_manager
                                                                                       : null
    readonly property int moduleId: 4

    PageLoad {
        id: pageLoad
        onRead: page.read()
    }
    function load() {
        pageLoad.load()
    }
    function read() {
        if (!manager || device_manager_HL.pageIndex !== moduleId)
            return
        if (travel)
            travel.exitCalibOrDemoMode()
        manager.loadInfo(device_manager_HL.pageIndex)
        keySettings.showFilterLevel(manager.filterLevel)
    }

    onManagerChanged: load()

    Connections {
        target: device_manager_HL
        function onPageIndexChanged() { page.load() }
    }

    Connections {
        target: configure_Manager
        ignoreUnknownSignals: true
        function onCurrentConfigurationChanged() {
            if (page.manager)
                page.manager.configurationShown()
            page.load()
        }
    }

    // The bindings of the keyboard's configurations go only once the
    // keyboard itself was reset.
    Connections {
        target: page.manager
        function onFactoryResetFinished(reset) {
            if (!reset)
                return
            for (var id = 1; id <= 3; ++id)
                configure_Manager.deleteGameConfigById(id)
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

                FirmwareUpdatePanel {
                    objectName: "keyboardFirmware"
                    width: parent.wired ? parent.width : (parent.width - parent.spacing) / 2
                    manager: page.manager
                }

                DongleFirmwareUpdatePanel {
                    objectName: "receiverFirmware"
                    width: (parent.width - parent.spacing) / 2
                    manager: page.manager
                }
            }

            MsProductColorPanel {
                id: colours
                manager: page.manager
                visible: colours.colours > 0
            }

            KBUsbReportPanel {
                objectName: "usbReportPanel"
                manager: page.manager
                visible: page.manager ? page.manager.offersUsbReport : false
            }

            MsSleepTimePanel {
                objectName: "sleepTimePanel"
                manager: page.manager
                visible: page.manager ? page.manager.offersSleepTime : false
                note: qsTr("The keyboard will enter sleep mode if not used within the specified time")
            }

            KBKeySettingsPanel {
                id: keySettings
                manager: page.manager
                visible: false
            }

            DialogButton {
                objectName: "factoryReset"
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
        color: "#4D000000"
        onClicked: {
            confirmReset.close()
            hide()
        }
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
