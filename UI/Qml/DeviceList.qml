import "qrc:/Component"
import "qrc:/Controls"
import "qrc:/Overview"
import QtQuick 2.15

// The home page: the selected device (or advertisement card) large, and
// below it a strip of every device found, the advertisement cards after
// them. Without a device it says how to connect one.
Item {
    id: home

    readonly property real s: Skin.scale
    readonly property bool dark: Skin.dark
    readonly property var model: device_list_HL.deviceModel
    readonly property int deviceCount: model ? model.count - device_list_HL.adCount : 0
    property string selectedPath: ""
    // The page module an internet-bar device opens on once a retried version
    // read finds it answering; -1 while no open waits for one.
    property int openAfterRetry: -1
    // Counts the model's changes, so that the selected row's copy follows.
    property int revision: 0
    readonly property var selected: revision >= 0 && strip.currentIndex >= 0 && model ? model.get(strip.currentIndex)
                                                                                         : ({})
    readonly property bool adSelected: selected.deviceType === 99
    // The overview covers keyboards, mice and stations.
    readonly property bool overviewOffered: home.deviceCount > 0 && !home.adSelected && !!device_manager_HL
                                            && device_manager_HL.visible
                                            && (selected.deviceType === 0 || selected.deviceType === 1
                                                || isStation(selected.deviceType))
    readonly property bool updateOffered: home.deviceCount > 0 && !!device_manager_HL
                                          && (device_manager_HL.firmwareUpdated || device_manager_HL.dongleUpdated)

    function isStation(deviceType) {
        return deviceType === 4 || deviceType === 5 || deviceType === 6
    }

    // The popup shows first: a device that cannot be read closes it again.
    function openOverview() {
        overview.deviceType = selected.deviceType
        overview.throughStation = selected.deviceType === 1 && isStation(selected.oldDeviceType)
        overviewTabs.currentIndex = 0
        overviewMask.show()
        overview.visible = true
        if (isStation(selected.deviceType))
            device_manager_HL.initStationOverviewInfo()
        else
            device_manager_HL.initDeviceOverviewInfo()
    }

    function closeOverview() {
        overview.visible = false
        overviewTabs.currentIndex = 0
        overviewFailure.close()
        overviewMask.hide()
    }

    function theme() {
        return dark ? "dark" : "day"
    }

    function reselect() {
        if (device_manager_HL) {
            device_manager_HL.firmwareUpdated = false
            device_manager_HL.dongleUpdated = false
        }
        var index = -1
        for (var i = 0; i < deviceCount; ++i) {
            if (model.get(i).devicePath === selectedPath && selectedPath !== "")
                index = i
        }
        if (index < 0)
            index = deviceCount < 2 ? 0 : 1
        strip.currentIndex = Math.min(index, model.count - 1)
        model.setCurrentIndex(strip.currentIndex)
    }

    function selectRow(index) {
        device_list_HL.currentIndex = index
        if (index < 0 || index >= model.count)
            return
        var row = model.get(index)
        if (row.deviceType === 99)
            return
        selectedPath = row.devicePath
        if (device_manager_HL)
            device_manager_HL.unbindingSignal()
        if (configure_Manager) {
            configure_Manager.currentDeviceID = index
            configure_Manager.initDevice(row)
        }
        if (device_manager_HL) {
            device_manager_HL.setProductSeries(device_list_HL.productSeries)
            device_manager_HL.firmwareUpdated = false
            device_manager_HL.dongleUpdated = false
            device_manager_HL.checkForUpdate(row)
            // The button's rule reads the name the check has just taken.
            device_manager_HL.checkIfOverviewBtnVisible(row.deviceType)
        }
    }

    // Opens the selected device's page on its first module, or on its last
    // (the settings, where firmware is updated).
    function openDevicePage(lastModule) {
        openAfterRetry = -1
        device_list_HL.setCurrentPath(selected.devicePath)
        if (!device_manager_HL || !device_manager_HL.initDevice(selected))
            return
        if (device_list_HL.productSeries === "Cybercafe" && !internetBarPageMayOpen(lastModule))
            return
        device_manager_HL.enterModuleID = lastModule ? device_manager_HL.findLastModuleID() : 0
        switcher.convertPage()
        switcher.currentIndexID = 1
    }

    // An internet-bar device must answer first (the page opens once a
    // retried read finds it answering); one that must be upgraded gets its
    // upgrade instead of its page, and a stored profile being written back
    // keeps the page shut.
    function internetBarPageMayOpen(lastModule) {
        if (!device_manager_HL.isDeviceResponsive && !device_manager_HL.retryGetDeviceVersion()) {
            openAfterRetry = lastModule ? 1 : 0
            return false
        }
        if (device_manager_HL.isForceUpgrade) {
            if (ms_set_manager)
                ms_set_manager.getRemoteFWVersion()
            return false
        }
        return !device_manager_HL.writeDeviceData()
    }

    // The page is made again each time the user comes back to it: the
    // device whose page was left stays selected.
    Component.onCompleted: {
        selectedPath = device_list_HL.currentPath()
        reselect()
    }

    Connections {
        target: device_manager_HL
        function onDeviceVersionRetried() {
            if (home.openAfterRetry >= 0)
                home.openDevicePage(home.openAfterRetry === 1)
        }
        function onCommunicationFailure() { home.openAfterRetry = -1 }
    }

    // A read that fails after the user closed the overview tells nothing.
    function overviewFailed() {
        if (!overview.visible)
            return
        overview.visible = false
        overviewFailure.open()
    }

    Connections {
        target: overview_manager
        function onErrorOccured() { home.overviewFailed() }
    }

    Connections {
        target: station_overview_manager
        function onErrorOccured() { home.overviewFailed() }
    }

    Connections {
        target: device_list_HL
        function onDeviceListChanged() { home.reselect() }
        function onDeviceImgChanged() { home.selectRow(strip.currentIndex) }
    }

    Connections {
        target: home.model
        function onDataChanged() { ++home.revision }
        function onModelReset() { ++home.revision }
    }

    Connections {
        target: config_set_HL
        function onHomepageAdDisplayChanged() {
            if (config_set_HL.homepageAdDisplay) {
                device_list_HL.getHomeAdInfo()
            } else {
                device_list_HL.clearHomeAdInfo()
                strip.currentIndex = home.deviceCount < 2 ? 0 : 1
            }
        }
    }

    EmptyState {
        objectName: "noDevice"
        anchors.fill: parent
        visible: home.deviceCount === 0
        picture: home.dark ? "qrc:/Image/Home/no_device_dark.svg" : "qrc:/Image/Home/no_device_day.svg"
        title: qsTr("No device connected")
        text: qsTr("Connect a device with its cable or through its receiver. It shows here as soon as it is found.")
    }

    // The selected device, large.
    Item {
        id: stage
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: strip.top
        visible: home.deviceCount > 0 && !home.adSelected

        Image {
            id: hero
            objectName: "selectedImage"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -20 * home.s
            width: 420 * home.s
            height: 300 * home.s
            fillMode: Image.PreserveAspectFit
            // The picture drawn at twice the size while the window is scaled
            // up, so that it is never enlarged (a high-DPI screen gets it
            // from Qt by itself).
            source: {
                var picture = home.selected.imageSource || ""
                return home.s > 1 ? picture.replace(/\.png$/, "@2x.png") : picture
            }
            asynchronous: true
        }

        Text {
            objectName: "selectedName"
            anchors.top: hero.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: home.selected.deviceName || ""
            color: Skin.current.color1
            font.family: Skin.bold
            font.pixelSize: 24 * home.s
        }

        Rectangle {
            objectName: "overviewButton"
            anchors.right: enterButton.left
            anchors.bottom: parent.bottom
            anchors.margins: 24 * home.s
            width: 140 * home.s
            height: 40 * home.s
            radius: height / 2
            visible: home.overviewOffered
            color: "transparent"
            border.width: 1
            border.color: overviewArea.containsMouse ? Skin.current.auxiliaryColor : Skin.current.themeOneColor0

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTr("Overview")
                color: Skin.current.themeOneColor0
                font.family: Skin.medium
                font.pixelSize: 15 * home.s
            }

            MouseArea {
                id: overviewArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: home.openOverview()
            }
        }

        Rectangle {
            id: enterButton
            objectName: "enterDevice"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 24 * home.s
            width: 140 * home.s
            height: 40 * home.s
            radius: height / 2
            color: enterArea.containsMouse ? Skin.current.auxiliaryColor : Skin.current.themeOneColor0

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTr("Settings")
                color: "#FFFFFF"
                font.family: Skin.medium
                font.pixelSize: 15 * home.s
            }

            MouseArea {
                id: enterArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: home.openDevicePage(false)
            }
        }
    }

    AdCarousel {
        anchors.fill: stage
        anchors.margins: 24 * home.s
        visible: home.adSelected
        active: visible
        pictures: home.adSelected ? home.selected.imageUrls : []
        links: home.adSelected ? home.selected.jumpUrls : []
    }

    // Every device and card, in the list's order. More than the width holds
    // scroll, by the arrows at its ends or the wheel.
    ListView {
        id: strip
        objectName: "deviceStrip"

        readonly property real cardWidth: 220 * home.s
        readonly property real step: cardWidth + spacing

        function within(position) {
            return Math.max(originX, Math.min(originX + contentWidth - width, position))
        }

        // Moves the view by the cards it shows whole, towards the first (-1)
        // or the last (1).
        function scrollPage(direction) {
            var page = Math.max(1, Math.floor((width + spacing) / step)) * step
            scroll.to = within(contentX + direction * page)
            scroll.restart()
        }

        // A notch of the wheel, either way it turns, moves the view by a card.
        function scrollByWheel(angleDelta) {
            var turn = Math.abs(angleDelta.x) > Math.abs(angleDelta.y) ? angleDelta.x : angleDelta.y
            scroll.stop()
            contentX = within(contentX - turn / 120 * step)
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20 * home.s
        height: home.deviceCount > 0 ? 150 * home.s : 0
        visible: home.deviceCount > 0
        orientation: ListView.Horizontal
        spacing: 12 * home.s
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: home.model
        currentIndex: -1
        onCurrentIndexChanged: home.selectRow(currentIndex)

        delegate: DeviceCard {
            objectName: "deviceCard" + index
            width: strip.cardWidth
            height: strip.height
            selected: ListView.isCurrentItem
            dark: home.dark
            name: model._deviceName
            subTitle: model._subTitle
            isAdvertisement: model._deviceType === 99
            picture: isAdvertisement && home.dark ? model._imageSourceDark : model._imageSource
            connectType: model._connectType
            battery: model._batteryValue
            batteryStatus: model._batteryStatus
            onClicked: strip.currentIndex = index
        }
    }

    // The strip itself turns only a sideways wheel.
    MouseArea {
        anchors.fill: strip
        acceptedButtons: Qt.NoButton
        onWheel: strip.scrollByWheel(wheel.angleDelta)
    }

    NumberAnimation {
        id: scroll
        target: strip
        property: "contentX"
        duration: 250
        easing.type: Easing.OutCubic
    }

    StripScrollButton {
        objectName: "stripBack"
        direction: -1
        anchors.left: strip.left
        anchors.top: strip.top
        anchors.bottom: strip.bottom
        visible: strip.visible && !strip.atXBeginning
        onClicked: strip.scrollPage(-1)
    }

    StripScrollButton {
        objectName: "stripForward"
        direction: 1
        anchors.right: strip.right
        anchors.top: strip.top
        anchors.bottom: strip.bottom
        visible: strip.visible && !strip.atXEnd
        onClicked: strip.scrollPage(1)
    }

    // Last, so that it stays above the cards and the advertisements.
    Rectangle {
        objectName: "newVersion"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24 * home.s
        width: 140 * home.s
        height: 40 * home.s
        radius: height / 2
        visible: home.updateOffered
        color: newVersionArea.containsMouse ? Skin.current.auxiliaryColor : Skin.current.themeOneColor0

        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: qsTr("New version")
            color: "#FFFFFF"
            font.family: Skin.medium
            font.pixelSize: 15 * home.s
        }

        MouseArea {
            id: newVersionArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: home.openDevicePage(true)
        }
    }

    Mask {
        id: overviewMask
        objectName: "overviewMask"
        radius: 0
        color: "#4D000000"
        onClicked: home.closeOverview()
    }

    // The overview of the selected keyboard or mouse, read once as it opens.
    Rectangle {
        id: overview
        objectName: "overviewPopup"

        property int deviceType: -1
        // A mouse reached through its station: its overview has a tab of the
        // station's.
        property bool throughStation: false
        readonly property bool stationShown: home.isStation(deviceType)
                                             || (throughStation && overviewTabs.currentIndex === 1)
        readonly property string panelSource: stationShown ? "qrc:/Overview/StationOverviewPanel.qml"
                                              : deviceType === 0 ? "qrc:/Overview/KbOverviewPanel.qml"
                                              : deviceType === 1 ? "qrc:/Overview/MsOverviewPanel.qml" : ""

        visible: false
        anchors.centerIn: parent
        // Wider where the panel needs it and the window has room.
        width: Math.max(920 * home.s, Math.min(parent.width - 40 * home.s, overviewLoader.item
                                                ? overviewLoader.item.implicitWidth : 0))
        height: Math.min(parent.height - 40 * home.s, 560 * home.s)
        radius: 16 * home.s
        color: Skin.current.color7
        border.width: 1
        border.color: Skin.current.color6

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Text {
            id: overviewTitle
            x: 30 * home.s
            y: 24 * home.s
            textFormat: Text.PlainText
            text: qsTr("Overview")
            color: Skin.current.color1
            font.family: Skin.bold
            font.pixelSize: 18 * home.s
        }

        Image {
            objectName: "overviewClose"
            anchors.right: parent.right
            anchors.rightMargin: 22 * home.s
            anchors.verticalCenter: overviewTitle.verticalCenter
            width: 20 * home.s
            height: 20 * home.s
            sourceSize: Qt.size(width, height)
            source: closeArea.containsMouse ? Skin.current.close_hover : Skin.current.close_normal

            MouseArea {
                id: closeArea
                anchors.fill: parent
                anchors.margins: -6 * home.s
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: home.closeOverview()
            }
        }

        OverviewTabs {
            id: overviewTabs
            objectName: "overviewTabs"
            visible: overview.throughStation
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: overviewTitle.verticalCenter
            onCurrentIndexChanged: {
                if (!overview.visible)
                    return
                if (currentIndex === 1)
                    device_manager_HL.initStationOverviewInfo()
                else
                    device_manager_HL.initDeviceOverviewInfo()
            }
        }

        // Only the panel the overview shows is made, and only while it shows.
        Loader {
            id: overviewLoader
            anchors.fill: parent
            anchors.topMargin: overviewTitle.y + overviewTitle.height + 20 * home.s
            anchors.bottomMargin: 20 * home.s
            active: overview.visible
            source: "qrc:/Overview/OverviewView.qml"
            onLoaded: {
                item.panelSource = Qt.binding(function() { return overview.panelSource })
                item.compact = Qt.binding(function() { return overview.throughStation })
            }
        }
    }

    // Made the first time a read fails.
    Loader {
        id: overviewFailure

        function open() {
            active = true
            item.open()
        }

        function close() {
            if (item)
                item.close()
        }

        // Sized by the popup, which centres itself in it.
        anchors.centerIn: parent
        active: false
        source: "qrc:/Controls/CustomPopup.qml"
        onLoaded: {
            item.objectName = "overviewFailure"
            item.m_title = ""
            item.m_prompt = qsTr("Failed to obtain device information")
            item.leftBtnVisible = false
        }
    }

    Connections {
        target: overviewFailure.item
        function onRightBtnClicked() { home.closeOverview() }
    }
}
