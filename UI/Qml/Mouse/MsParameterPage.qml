import "qrc:/Component"
import "qrc:/Controls"
import "Parameter"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A mouse's parameter page: the sensor and button parameters, the report
// rate and the host's pointer and scroll settings. Which panels show depends
// on the mouse's series (deviceSeries). It reads the mouse whenever it
// becomes the current page and after the mouse's configuration was
// switched, here or on the mouse.
Item {
    id: page
    objectName: "msParameterPage"

    readonly property real s: Skin.scale
    readonly property QtObject manager: typeof ms_parameter_manager !== "undefined" ? ms_parameter_manager : null
    readonly property QtObject settings: typeof ms_set_manager !== "undefined" ? ms_set_manager : null
    readonly property int pageIndex: 23
    readonly property bool current: device_manager_HL.pageIndex === pageIndex
    readonly property int chip: device_manager_HL.chipType
    readonly property string deviceName: device_manager_HL.deviceName
    readonly property string productSeries: manager ? manager.productSeries : ""
    readonly property string officeSeries: "OFFICE"

    // The group of panels the mouse gets; the first rule that applies wins.
    readonly property string deviceSeries: {
        if (chip === 7 || chip === 10)
            return officeSeries
        if ([6, 4, 3, 11, 17].indexOf(chip) >= 0 && productSeries !== "Cybercafe")
            return "XQ_NEW"
        if (productSeries === "Cybercafe")
            return deviceName.endsWith("S") || chip === 6 || chip === 11 ? "NETBAR_S" : "NETBAR"
        if (chip === 0 || chip === 9)
            return "XQ_OLD"
        if (chip === 13)
            return "Telink83"
        return ""
    }

    // The panels of the group, by name.
    readonly property var shownPanels: {
        var settingsName = settings ? settings.deviceName : deviceName
        var corrections = manager && !manager.isOfficeModel(settingsName) ? ["linear", "ripple"] : []
        var sensor = ["motionSync", "linear", "ripple"]
        var host = ["macScroll", "macMove"]
        switch (deviceSeries) {
        case officeSeries:
            return corrections.concat(["pollingYZ"], host)
        case "XQ_NEW":
            return sensor.concat(["sensorAngle", "liftOff", "glass", "debounceAir"], host)
        case "NETBAR_S":
            return sensor.concat(["liftOff"])
        case "NETBAR":
            return sensor.concat(["liftOffNetbar"])
        case "XQ_OLD":
            return sensor.concat(["sensorAngle", chip === 9 ? "pollingNordic52" : "pollingXQOLD",
                                  manager && manager.hasThreeLiftOffChoices(deviceName) ? "liftOffXQOLD" : "liftOff",
                                  "macScroll", "macMoveXQOLD", "glass", "debounce"])
        case "Telink83":
            return ["picture", "pollingYZ"]
        }
        return []
    }

    function shows(panel) { return shownPanels.indexOf(panel) >= 0 }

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

    onCurrentChanged: load()
    onManagerChanged: load()

    // Another configuration of the mouse has its own parameters.
    Connections {
        target: configure_Manager
        ignoreUnknownSignals: true
        function onCurrentConfigurationChanged() { page.load() }
    }

    // A chip no group of panels is given to (the WCH mice) says so rather
    // than show an empty page. The mouse has its parameters all the same,
    // and the overview lists them: the page only says it does not set them.
    EmptyState {
        objectName: "noParameters"
        anchors.fill: parent
        visible: page.manager !== null && page.shownPanels.length === 0
        picture: Skin.dark ? "qrc:/Image/Home/module_pending_dark.svg" : "qrc:/Image/Home/module_pending_day.svg"
        title: qsTr("Not set on this page")
        text: qsTr("This mouse's sensor and button parameters are not changed here. The device overview lists their current values.")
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
            objectName: "parameterPanels"
            visible: page.manager !== null
            width: Math.min(parent.width - 48 * page.s, 960 * page.s)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16 * page.s

            MousePicture {
                objectName: "parameterPicture"
                visible: page.shows("picture")
                deviceName: page.deviceName
                colour: page.settings ? page.settings.prodColorType : 0
            }

            MotionSyncPanel {
                objectName: "motionSyncPanel"
                manager: page.manager
                visible: page.shows("motionSync")
            }

            LinearCorrectionPanel {
                objectName: "linearCorrectionPanel"
                manager: page.manager
                visible: page.shows("linear")
            }

            RippleCorrectionPanel {
                objectName: "rippleCorrectionPanel"
                manager: page.manager
                visible: page.shows("ripple")
            }

            SensorAnglePanel {
                objectName: "sensorAnglePanel"
                manager: page.manager
                visible: page.shows("sensorAngle")
            }

            PollingRatePanel_YZ {
                id: officeRate
                objectName: "pollingRatePanelYZ"
                manager: page.manager
                chip: page.chip
                visible: page.shows("pollingYZ")

                // Over Bluetooth LE the office mice keep their own rate.
                Rectangle {
                    parent: officeRate
                    z: 1
                    anchors.fill: parent
                    visible: page.deviceSeries === page.officeSeries && page.settings !== null
                             && page.settings.connectType === "ble"
                    radius: officeRate.radius
                    color: Qt.rgba(0, 0, 0, 0.35)
                }
            }

            PollingRatePanel_XQOLD {
                objectName: "pollingRatePanelXQOLD"
                manager: page.manager
                visible: page.shows("pollingXQOLD")
            }

            PollingRatePanel_XQOLD_Nordic52 {
                objectName: "pollingRatePanelNordic52"
                manager: page.manager
                visible: page.shows("pollingNordic52")
            }

            LiftOffDistancePanel {
                objectName: "liftOffDistancePanel"
                manager: page.manager
                visible: page.shows("liftOff")
            }

            LiftOffDistancePanel_NETBAR {
                objectName: "liftOffDistancePanelNetbar"
                manager: page.manager
                visible: page.shows("liftOffNetbar")
            }

            LiftOffDistancePanel_XQOLD {
                objectName: "liftOffDistancePanelXQOLD"
                manager: page.manager
                visible: page.shows("liftOffXQOLD")
            }

            GlassTrackingTechnologyPanel {
                objectName: "glassTrackingPanel"
                manager: page.manager
                deviceName: page.deviceName
                visible: page.shows("glass")
            }

            ButtonsDebounceDelayPanel_Air {
                objectName: "debounceDelayPanelAir"
                manager: page.manager
                visible: page.shows("debounceAir")
            }

            ButtonsDebounceDelayPanel {
                objectName: "debounceDelayPanel"
                manager: page.manager
                visible: page.shows("debounce")
            }

            MacMouseScrollSpeedSettingPanel {
                objectName: "macScrollPanel"
                manager: page.manager
                visible: page.shows("macScroll")
            }

            MacMouseMoveSpeedSettingPanel {
                objectName: "macMovePanel"
                manager: page.manager
                visible: page.shows("macMove")
            }

            MacMouseMoveSpeedSettingPanel_XQOLD {
                objectName: "macMovePanelXQOLD"
                manager: page.manager
                visible: page.shows("macMoveXQOLD")
            }
        }
    }
}
