import "qrc:/Controls"
import QtQuick 2.15

// The title bar and, below it, either the home page (the device list) or
// the device page. A change of page fades a cover in, swaps the page behind
// it and fades the cover out again.
Item {
    id: switcher

    readonly property var pages: ["qrc:/DeviceList.qml", "qrc:/DeviceManager.qml"]
    property int currentIndexID: 0
    // The page the switcher shows (or, while the device page is not part of
    // the program, stands in for).
    property string pageSource: pages[0]
    property alias titleBar: titleBar
    readonly property real s: Skin.scale
    readonly property int fadeMs: 350

    signal configure()
    signal configset()
    signal userCerten()
    signal nodifyPassword()
    signal bindOriPopup()
    signal bindWeixin()
    signal newVersion()
    signal exitUser()
    signal convertPage()

    function showPage(index) {
        pageSource = pages[index === 1 ? 1 : 0]
        if (window.resourceExists(pageSource)) {
            pageLoader.sourceComponent = null
            pageLoader.source = pageSource
        } else {
            pageLoader.source = ""
            pageLoader.sourceComponent = missingDevicePage
        }
    }

    onCurrentIndexIDChanged: {
        fadeOut.stop()
        fadeIn.restart()
        swap.restart()
    }
    onExitUser: titleBar.userCentreClosed()
    onConvertPage: titleBar.homeChecked = false
    Component.onCompleted: showPage(currentIndexID)

    WindowTitleBar {
        id: titleBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        onHomeClicked: {
            switcher.currentIndexID = 0
            device_manager_HL.pageIndex = -1
        }
        onMyConfigure: switcher.configure()
        onMyConfigSet: switcher.configset()
        onMyUser: switcher.userCerten()
        onNodifyPassword: switcher.nodifyPassword()
        onBindOriPopup: switcher.bindOriPopup()
        onBindWeixin: switcher.bindWeixin()
        onNewVersion: switcher.newVersion()
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
    }

    Rectangle {
        id: cover
        anchors.fill: pageLoader
        radius: window.radius * switcher.s
        color: Skin.current.backgroundColor
        opacity: 0
    }

    NumberAnimation {
        id: fadeIn
        target: cover
        property: "opacity"
        from: 0
        to: 1
        duration: switcher.fadeMs
        easing.type: Easing.OutQuint
    }

    Timer {
        id: swap
        interval: switcher.fadeMs
        onTriggered: {
            switcher.showPage(switcher.currentIndexID)
            fadeOut.restart()
        }
    }

    NumberAnimation {
        id: fadeOut
        target: cover
        property: "opacity"
        from: 1
        to: 0
        duration: switcher.fadeMs
        easing.type: Easing.InQuint
    }

    Connections {
        target: device_list_HL
        function onDeviceDisconnection() {
            switcher.currentIndexID = 0
            device_manager_HL.pageIndex = -1
            titleBar.homeChecked = true
        }
    }

    Component {
        id: missingDevicePage

        EmptyState {
            picture: Skin.current === Skin.darkPalette ? "qrc:/Image/Home/no_device_dark.svg"
                                                      : "qrc:/Image/Home/no_device_day.svg"
            title: qsTr("This device cannot be set up here")
            text: qsTr("This version of the program has no settings page for the device.")
        }
    }
}
