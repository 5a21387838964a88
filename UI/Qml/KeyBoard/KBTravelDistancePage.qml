import "qrc:/Controls"
import QtQuick 2.15

// The travel page of a magnetic-switch keyboard: the on-screen keyboard with
// every key's trigger travel (and, with continuous rapid trigger on, its
// sensitivities), the key-selection buttons beside it, and below it the
// travel panel. The page loads whenever the device page shows it, and again
// when the keyboard's configuration changes.
Item {
    id: page
    objectName: "kbTravelDistancePage"

    readonly property var manager: typeof kb_travelDistance_manager !== "undefined" ? kb_travelDistance_manager
                                                                                    : null
    readonly property var service: typeof kb_service_manager !== "undefined" ? kb_service_manager : null
    readonly property real s: Skin.scale
    readonly property int moduleId: 5
    readonly property bool internetBar: service !== null && service.productSeries === "Cybercafe"
    // In the internet-bar edition a global preset holds every key: none can
    // be chosen on its own.
    readonly property bool presetActive: internetBar && manager !== null && manager.globalRTConfigID !== 3

    // keepKeys: the configuration changed under the page, and the keys the
    // user chose stay chosen.
    function load(keepKeys) {
        // The page pairs what it reads with the keys, so it waits for them.
        if (!manager || device_manager_HL.pageIndex !== moduleId || (service !== null && !service.keysReady))
            return
        travelPanel.visible = true
        calibrationPanel.visible = false
        manager.setKeyboardTopItem(moduleId, keyboardArea)
        if (keepKeys === true)
            manager.reloadInfo()
        else
            manager.loadInfo(moduleId)
    }

    // The calibration panel takes the travel panel's place; the keys show
    // the view of the panel shown.
    function showCalibration(shown) {
        travelPanel.visible = !shown
        calibrationPanel.visible = shown
        if (manager)
            manager.setKeyboardType(shown ? 2 : 1)
    }

    Component.onCompleted: load()

    Connections {
        target: device_manager_HL
        function onPageIndexChanged() { page.load() }
    }

    Connections {
        target: page.service
        function onKeysReadyChanged() { page.load() }
    }

    Connections {
        target: configure_Manager
        function onCurrentConfigurationChanged() { page.load(true) }
    }

    Rectangle {
        id: keyboardCard
        objectName: "travelKeyboardCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24 * page.s
        height: Math.max(keyboardArea.height, selection.height) + 40 * page.s
        radius: 12 * page.s
        color: Skin.current.color7

        // The on-screen keyboard moves in here when the page loads.
        Item {
            id: keyboardArea
            objectName: "keyboardArea"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: -selection.width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: page.service ? page.service.width : 0
            height: page.service ? page.service.height : 0
        }

        MouseArea {
            objectName: "presetCover"
            anchors.fill: keyboardArea
            visible: page.presetActive
            hoverEnabled: true
            z: 1
        }

        Column {
            id: selection
            objectName: "keySelectionButtons"
            anchors.right: parent.right
            anchors.rightMargin: 20 * page.s
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8 * page.s
            visible: travelPanel.visible && !page.presetActive

            // As wide as the widest caption needs, so that every button of
            // the column is one width and holds its text in any language.
            readonly property real buttonWidth: {
                var widest = 120 * page.s
                for (var i = 0; i < children.length; ++i)
                    widest = Math.max(widest, children[i].implicitWidth)
                return widest
            }

            // A model row keeps no function, so each names the service's.
            Repeater {
                model: [
                    { "label": QT_TR_NOOP("Select All Keys"), "act": "selectAllKeys" },
                    { "label": QT_TR_NOOP("Deselect All Keys"), "act": "invertKeys" },
                    { "label": QT_TR_NOOP("WASD"), "act": "selectWASD" },
                    { "label": QT_TR_NOOP("A - Z"), "act": "selectAToZ" }
                ]

                Rectangle {
                    objectName: "selectionButton" + index
                    implicitWidth: caption.implicitWidth + height
                    width: selection.buttonWidth
                    height: 30 * page.s
                    radius: height / 2
                    color: area.pressed ? Skin.current.auxiliaryColor : Skin.current.color6

                    Text {
                        id: caption
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: qsTr(modelData.label)
                        color: area.pressed ? Skin.current.universalWhite : Skin.current.color2
                        font.family: Skin.medium
                        font.pixelSize: 12 * page.s
                    }

                    MouseArea {
                        id: area
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onPressed: if (page.service) page.service[modelData.act]()
                    }
                }
            }
        }
    }

    Loader {
        id: travelPanel
        objectName: "travelPanel"
        anchors.left: keyboardCard.left
        anchors.right: keyboardCard.right
        anchors.top: keyboardCard.bottom
        anchors.topMargin: 16 * page.s
        source: "qrc:/KeyBoard/TravelDistance/TravelDistancePage.qml"
        onLoaded: {
            item.manager = Qt.binding(function() { return page.manager })
            item.internetBar = Qt.binding(function() { return page.internetBar })
            item.pageIndex = page.moduleId
        }
    }

    Loader {
        id: calibrationPanel
        objectName: "calibrationPanelLoader"
        anchors.left: keyboardCard.left
        anchors.right: keyboardCard.right
        anchors.top: keyboardCard.bottom
        anchors.topMargin: 16 * page.s
        visible: false
        source: "qrc:/KeyBoard/TravelDistance/CalibrationPage.qml"
        onLoaded: item.manager = Qt.binding(function() { return page.manager })
    }

    Connections {
        target: travelPanel.item
        function onCalibrationBtnClicked() { page.showCalibration(true) }
    }

    Connections {
        target: calibrationPanel.item
        function onReturnClicked() { page.showCalibration(false) }
    }
}
