import "qrc:/Component"
import "qrc:/Controls"
import "Performance"
import QtQuick 2.15
import QtQuick.Controls 2.15

// A keyboard's performance page. It reads the keyboard whenever it becomes
// the current page and after the keyboard switched its configuration.
Item {
    id: page
    objectName: "kbPerformancePage"

    readonly property QtObject manager: typeof kb_performance_manager !== "undefined" ? kb_performance_manager : null
    readonly property QtObject travel: typeof kb_travelDistance_manager !== "undefined" ? kb_travelDistance_manager
                                                                                       : null
    readonly property int moduleId: 1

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

    SwipeView {
        anchors.fill: parent
        interactive: false
        clip: true

        UltraFastScanningPage {
            manager: page.manager
        }
    }
}
