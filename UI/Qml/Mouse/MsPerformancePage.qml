import "qrc:/Component"
import "qrc:/Controls"
import "Parameter"
import "Performance"
import "Performance/Controls"
import "Setting"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A mouse's performance page: report rate, sensor mode, key-scan rate, RF
// strategy and protocol, and the battery life they give. It reads the mouse
// whenever it becomes the current page and after the mouse's configuration
// was switched, here or on the mouse. A control shows only once the mouse reported its value;
// the radio controls and the estimate hide on mice that have none.
Item {
    id: page
    objectName: "msPerformancePage"

    readonly property real s: Skin.scale
    readonly property QtObject manager: ms_performance_manager
    readonly property int module: 22
    readonly property bool current: device_manager_HL.pageIndex === module
    readonly property bool radio: manager ? !manager.hideRFStrength : false

    // The report-rate indexes offered: all seven, except for the internet-bar
    // mice, which run either up to 1000 Hz or, on the 8K chip, from it.
    readonly property var rateIndexes: {
        if (device_list_HL.productSeries !== "Cybercafe")
            return [0, 1, 2, 3, 4, 5, 6]
        return device_manager_HL.chipType === 11 ? [3, 4, 5, 6] : [0, 1, 2, 3]
    }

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

    // Another configuration of the mouse has its own rate and sensor modes.
    Connections {
        target: configure_Manager
        ignoreUnknownSignals: true
        function onCurrentConfigurationChanged() { page.load() }
    }

    // Spaced tightly enough that a wireless mouse's cards, the radio's
    // protocol choice among them, end above the module bar.
    Flickable {
        objectName: "performanceView"
        anchors.fill: parent
        anchors.topMargin: 12 * page.s
        contentHeight: panels.height + 12 * page.s
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.ScrollBar.vertical: SkinScrollBar {}

        Column {
            id: panels
            objectName: "performancePanels"
            visible: page.manager !== null
            width: Math.min(parent.width - 48 * page.s, 960 * page.s)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10 * page.s

            PollingRatePanel {
                manager: page.manager
                rateIndexes: page.rateIndexes
            }

            SensorModePanel {
                manager: page.manager
                visible: page.manager ? page.manager.modeList.length > 0 : false
            }

            KeyScanRatePanel {
                objectName: "keyScanRatePanel"
                manager: page.manager
                visible: page.manager ? page.manager.keyScanRate >= firstIndex : false
            }

            // The radio strategy beside the battery life it gives: below
            // each other they ran under the module bar.
            Row {
                id: radioRow
                readonly property real half: (width - spacing) / 2
                readonly property real tallest: Math.max(radioCard.naturalHeight, batteryCard.naturalHeight)
                visible: page.radio
                width: parent.width
                spacing: 10 * page.s

                MsRfStrengthPanel {
                    id: radioCard
                    objectName: "rfStrategyCard"
                    width: radioRow.half
                    height: radioRow.tallest
                    manager: page.manager
                }

                BatteryLifeCalculatorControl {
                    id: batteryCard
                    objectName: "batteryLifeCard"
                    width: radioRow.half
                    height: radioRow.tallest
                    manager: page.manager
                }
            }
        }
    }
}
