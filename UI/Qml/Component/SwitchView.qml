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
    // The index of the page shown; the page of currentIndexID is made
    // behind the cover while it fades in.
    property int shownIndex: 0
    // Pages after the first are made in steps between frames, so the fade
    // goes on meanwhile.
    property bool started: false
    // The fade-in is over; the swap waits for the page still being made.
    property bool swapDue: false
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

    // One component per page file. A language change evaluates every binding
    // again (Qt 5's retranslate); a component made anew there would make the
    // page shown anew, and the device page would lose its module and keys.
    property var components: ({})

    function componentOf(page) {
        if (!components[page])
            components[page] = Qt.createComponent(page)
        return components[page]
    }

    // The page behind the cover becomes the one shown.
    function showPage(index) {
        shownIndex = index === 1 ? 1 : 0
        pageSource = pages[shownIndex]
    }

    function swapWhenMade() {
        var next = currentIndexID === 1 ? devicePage : homePage
        if (!swapDue || (next && next.status === Loader.Loading))
            return
        swapDue = false
        showPage(currentIndexID)
        fadeOut.restart()
    }

    onCurrentIndexIDChanged: {
        fadeOut.stop()
        fadeIn.restart()
        swapDue = false
        swap.restart()
    }
    onExitUser: titleBar.userCentreClosed()
    onConvertPage: titleBar.homeChecked = false
    Component.onCompleted: {
        showPage(currentIndexID)
        started = true
    }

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

    // One loader per page: the page shown, and the page asked for while it
    // is made; every other page is let go.
    component PageSlot: Loader {
        property int index
        readonly property string page: switcher.pages[index]
        readonly property bool shown: index === switcher.shownIndex
        readonly property bool present: window.resourceExists(page)
        objectName: shown ? "pageLoader" : "nextPageLoader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        active: shown || index === (switcher.currentIndexID === 1 ? 1 : 0)
        visible: shown
        asynchronous: switcher.started
        // Compiled here, on this thread (the files are compiled ahead of
        // time, so that is quick): only the making is spread out.
        sourceComponent: !active ? null : present ? switcher.componentOf(page) : missingDevicePage
        onStatusChanged: {
            if (!shown)
                switcher.swapWhenMade()
        }
    }

    PageSlot { id: homePage; index: 0 }
    PageSlot { id: devicePage; index: 1 }

    Rectangle {
        id: cover
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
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

    // The cover stays until the page asked for has its frame.
    Timer {
        id: swap
        interval: switcher.fadeMs
        onTriggered: {
            switcher.swapDue = true
            switcher.swapWhenMade()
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

    function goHome() {
        currentIndexID = 0
        device_manager_HL.pageIndex = -1
        titleBar.homeChecked = true
    }

    Connections {
        target: device_list_HL
        function onDeviceDisconnection() { switcher.goHome() }
    }

    // The device's configurations, read once the page opened, cannot be
    // listed: the page cannot work.
    Connections {
        target: device_manager_HL
        function onInitFailed() { switcher.goHome() }
    }

    Component {
        id: missingDevicePage

        EmptyState {
            picture: Skin.dark ? "qrc:/Image/Home/no_device_dark.svg"
                                                      : "qrc:/Image/Home/no_device_day.svg"
            title: qsTr("This device cannot be set up here")
            text: qsTr("This version of the program has no settings page for the device.")
        }
    }
}
