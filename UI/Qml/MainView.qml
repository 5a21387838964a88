import "qrc:/Component"
import "qrc:/Configure"
import "qrc:/Controls"
import "qrc:/GraphicalEffects"
import QtQuick 2.15

// The main window: the themed, rounded body with its shadow, the page
// switcher with the title bar, the overlays (configurations, software
// settings, user centre) each behind its mask, and every dialog that a
// manager's notice opens, made only while it shows. Pages, overlays and
// dialogs of other parts of the program are loaded by file name and may be
// missing from a build.
Item {
    id: root

    property real scaleFactor: window.scale
    property int selectedIndex: -1
    // The settings page whose firmware update the dialogs show.
    property QtObject firmwareManager: null
    readonly property bool cybercafe: window.productSeries === "Cybercafe"

    signal resetConfigure()
    signal appConfigure()
    signal configureInfooo()
    signal resetConfigSet()
    signal loginSuccess()

    onResetConfigure: switchView.titleBar.resetConfigure()

    // The palette and the faces of every page and control are Skin's.
    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
        onLoaded: Skin.fonts = item
    }

    Binding {
        target: Skin
        property: "themeName"
        value: themeManager.currentTheme
    }

    Binding {
        target: Skin
        property: "scale"
        value: root.scaleFactor
    }

    // A notice: a title, a text and one button that closes it and its mask.
    // A newer notice takes the place of one still shown, and its mask.
    // A question offers to cancel too.
    function showNotice(mask, title, text, buttonText, question) {
        var previous = notice.mask
        settleProgramNotice(false)
        mask.show()
        notice.mask = mask
        if (previous && previous !== mask)
            release(previous)
        notice.open({ "titleText": title, "titleText2": text, "titleText3": buttonText || qsTr("Confirm"),
                      "showCancel": question === true })
    }

    // The notice goes, and its mask with it unless a dialog stays on it;
    // confirmed unless said otherwise.
    function closeNotice(confirmed) {
        notice.close()
        if (notice.mask)
            release(notice.mask)
        settleProgramNotice(confirmed !== false)
    }

    // A notice the program asked for (windowNotices) is done once it closed
    // or gave way to another: the program goes on, or shows its next one.
    // A question that gave way was not confirmed.
    function settleProgramNotice(confirmed) {
        if (!notice.fromProgram)
            return
        notice.fromProgram = false
        windowNotices.closed(confirmed)
    }

    // A click beside the dialogs, or Escape, closes the notice on that mask
    // first, and that is all it does; false when no notice is on it.
    function dismissNotice(mask) {
        if (!notice.shown || notice.mask !== mask)
            return false
        closeNotice(false)
        return true
    }

    // Hides a mask once nothing lies on it.
    function release(mask) {
        if (!mask.inUse && !(notice.shown && notice.mask === mask))
            mask.hide()
    }

    function openConfigurations() {
        profileMask.show()
        configurations.open()
    }

    function openSettings() {
        settingsMask.show()
        settings.open()
    }

    function openUserCentre() {
        settingsMask.show()
        userCentre.open()
        if (userCentre.item) {
            userCentre.item.selectedTab = "login"
        }
    }

    function closeUserCentre() {
        settingsMask.hide()
        userCentre.close()
        switchView.exitUser()
    }

    function openDialog(dialog) {
        openDialogWith(dialog, {})
    }

    // Opens a dialog with the given properties set on it.
    function openDialogWith(dialog, properties) {
        dialogMask.show()
        dialog.open(properties)
    }

    function closeDialog(dialog) {
        dialog.close()
        release(dialogMask)
    }

    function showProgress(progress) {
        if (progress === 100) {
            closeDialog(progressDialog)
            return
        }
        if (progressDialog.shown)
            progressDialog.item.progress = progress
        else
            openDialogWith(progressDialog, { "progress": progress })
    }

    // Opened again, it starts from an empty name.
    function openNameEntry(title, action) {
        openNameEntryWith(title, action, "")
    }

    function openNameEntryWith(title, action, name) {
        nameEntry.action = action
        openDialogWith(nameEntry, { "titleText": title, "titleText3": qsTr("Confirm") })
        nameEntry.item.openWith(name)
    }

    function openUpload() {
        openDialog(uploadDialog)
    }

    // The configurations' dialogs name the kind of device they are of.
    function configurationDeletionTitle(deviceType) {
        return deviceType === 1 ? qsTr("Delete mouse configuration") : qsTr("Delete keyboard configuration")
    }

    function confirmDeletion(title, text, action) {
        confirmation.action = action
        openDialogWith(confirmation, { "titleText": title, "titleText2": text })
    }

    function openZoomConfirmation() {
        openDialog(zoomConfirmation)
    }

    function showUpdateLog() {
        if (updateLog.shown)
            return
        config_set_HL.getRemoteDriverUpdateLog()
        noticeMask.show()
        updateLog.open()
    }

    function openFirmwareDialog(manager, family, deviceOnly) {
        var target = deviceOnly || manager.isWired ? "device" : "receiver"
        firmwareManager = manager
        settingsMask.show()
        // Pages that do not say which version is offered show none.
        var offered = target === "device" ? manager.lastFWVersion : manager.lastDongleVersion
        firmwareDialog.open({ "family": family, "target": target, "version": offered || "" })
    }

    // The upgrade's progress closes its dialog at 100; a failure keeps it
    // open with its close button.
    function showFirmwareProgress(num) {
        if (!firmwareStart.item)
            return
        firmwareStart.item.progress = num
        if (num >= 100) {
            firmwareStart.close()
            settingsMask.hide()
        }
    }

    function showFirmwareFailure() {
        if (firmwareStart.item)
            firmwareStart.item.failed = true
    }

    // The device's log, or its receiver's.
    function openFirmwareLog(dongle) {
        noticeMask.show()
        firmwareLog.open({ "title": dongle ? qsTr("Dongle update log") : qsTr("Firmware update log") })
    }

    // The body's outline casts the shadow, so the body itself needs no
    // layer and draws under every renderer.
    Rectangle {
        id: bodyShape
        anchors.fill: body
        radius: body.radius
        color: body.color
        visible: false
    }

    DropShadowEffect {
        objectName: "bodyShadow"
        anchors.fill: body
        source: bodyShape
        shadowOnly: true
        cornerRadius: body.radius
        color: window.sysSkinType === 1 ? "#a0ffffff" : "#5023252B"
        horizontalOffset: 0
        verticalOffset: 1
        spread: 0.1
        radius: 5
    }

    Rectangle {
        id: body
        objectName: "body"
        anchors.fill: parent
        anchors.margins: window.shadowWeight
        radius: window.radius * root.scaleFactor
        color: Skin.current.backgroundColor

        Behavior on color { ColorAnimation { duration: 300 } }

        SwitchView {
            id: switchView
            objectName: "switchView"
            anchors.fill: parent
            currentIndexID: 0
            onConfigure: root.openConfigurations()
            onConfigset: root.openSettings()
            onUserCerten: root.openUserCentre()
            onNodifyPassword: root.openDialog(passwordDialog)
            onBindOriPopup: root.openDialog(bindAccountDialog)
            onBindWeixin: root.openDialog(weChatBindDialog)
            onNewVersion: root.showUpdateLog()
        }

        Mask {
            id: profileMask
            objectName: "profileMask"
            color: Qt.rgba(0, 0, 0, 0.5)
            dialogs: [configurations]
            onClicked: {
                if (root.dismissNotice(profileMask))
                    return
                hide()
                if (configurations.shown) {
                    configure_Manager.initDevice(device_list_HL.deviceModel.get(device_list_HL.currentIndex))
                    configure_Manager.currentDeviceID = device_list_HL.currentIndex
                    configurations.close()
                    configure_Manager.changeTip()
                }
                root.resetConfigure()
            }
        }

        PageHost {
            id: configurations
            objectName: "configurations"
            anchors.fill: parent
            page: "qrc:/UserConfigure.qml"
        }

        Connections {
            target: configurations.item
            ignoreUnknownSignals: true
            function onAddConfigure() { root.openNameEntry(qsTr("Add new configuration package"), "add") }
            // A rename starts from the name shown.
            function onRenameConfigure(name) {
                root.openNameEntryWith(qsTr("rename"), "rename", qsTranslate("ConfigureManager", name))
            }
            function onDeleteKeyboardConfigure(index) {
                root.selectedIndex = index
                root.confirmDeletion(root.configurationDeletionTitle(device_manager_HL.deviceType),
                                     qsTr("Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered"),
                                     "configuration")
            }
            function onDefaultConfigureUndeletable() {
                root.showNotice(dialogMask, root.configurationDeletionTitle(device_manager_HL.deviceType),
                                qsTr("Cannot delete default configuration"))
            }
            function onDeleteGameAppConfirm(index) {
                root.selectedIndex = index
                root.confirmDeletion(qsTr("Delete game/app configuration"),
                                     qsTr("Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered"),
                                     "application")
            }
            function onAddGame() { root.openDialog(applicationDialog) }
            function onDetailsBtnClicked() { root.openDialog(applicationDetails) }
            function onUploadConfigure() { root.openUpload() }
            function onDownloadConfigure() { root.openDialog(downloadDialog) }
        }

        Mask {
            id: settingsMask
            objectName: "settingsMask"
            color: Qt.rgba(0, 0, 0, 0.5)
            held: firmwareDialog.shown || firmwareStart.shown
            onClicked: {
                if (held)
                    return
                hide()
                if (settings.shown) {
                    settings.close()
                    config_set_HL.hide()
                    pairmanager.cancelPairing()
                }
                root.resetConfigure()
                device_list_HL.setIsFilterDevices(true)
                productCorrection.close()
                userCentre.close()
                switchView.exitUser()
            }
        }

        PageHost {
            id: settings
            objectName: "settings"
            anchors.fill: parent
            page: "qrc:/ConfigSetting.qml"
        }

        Connections {
            target: settings.item
            ignoreUnknownSignals: true
            function onProductCorrection() { root.openDialog(productCorrection) }
            function onPairingSuccess() { root.openDialog(pairGuide) }
            function onZoomConfirm() { root.openZoomConfirmation() }
            function onWeChat() { root.openDialog(weChatLogin) }
        }

        PageHost {
            id: userCentre
            objectName: "userCentre"
            anchors.fill: parent
            page: "qrc:/UserCenter.qml"
        }

        Connections {
            target: userCentre.item
            ignoreUnknownSignals: true
            function onForgetPassword() { root.openDialog(forgetPassword) }
            function onLogOut() {
                root.confirmDeletion(qsTr("Log out of community account"),
                                     qsTr("Confirm logout from community account; re-login required."), "logout")
            }
            function onLoginPageClosed() {
                if (login_manager.loginSuccess || login_manager.regisSuccess)
                    root.closeUserCentre()
            }
        }

        DialogHost {
            id: firmwareDialog
            source: "qrc:/Controls/FirmwareUpgradeDialog.qml"
            properties: ({ "objectName": "firmwareDialog", "cybercafe": Qt.binding(function() { return root.cybercafe }) })
        }

        Connections {
            target: firmwareDialog.item
            function onStartAction() {
                firmwareDialog.close()
                firmwareStart.open()
                root.firmwareManager.downloadFWUpgradeFile()
            }
            function onCloseAction() {
                firmwareDialog.close()
                settingsMask.hide()
            }
            function onCancelAction() {
                firmwareDialog.close()
                settingsMask.hide()
            }
        }

        PageHost {
            id: firmwareStart
            objectName: "firmwareStart"
            anchors.fill: parent
            page: "qrc:/Firmware/FirmwareStartUp.qml"
        }

        Connections {
            target: firmwareStart.item
            ignoreUnknownSignals: true
            function onCloseAction() {
                firmwareStart.close()
                settingsMask.hide()
            }
        }

        Mask {
            id: dialogMask
            objectName: "dialogMask"
            color: Qt.rgba(0, 0, 0, 0.2)
            dialogs: [progressDialog, nameEntry, confirmation, zoomConfirmation, applicationDialog, applicationDetails,
                      uploadDialog, downloadDialog, productCorrection, pairGuide, officePairGuide, weChatLogin,
                      weChatBindDialog, forgetPassword, passwordDialog, bindAccountDialog]
            held: progressDialog.shown || nameEntry.shown || zoomConfirmation.shown || applicationDialog.shown
                  || pairGuide.shown || officePairGuide.shown || weChatLogin.shown
                  || (confirmation.shown && confirmation.action !== "configuration")
            onClicked: {
                if (root.dismissNotice(dialogMask) || held)
                    return
                applicationDetails.close()
                uploadDialog.close()
                if (confirmation.action === "configuration")
                    confirmation.close()
                downloadDialog.close()
                if (weChatBindDialog.shown) {
                    weChatBindDialog.close()
                    login_manager.stopScanPolling()
                }
                forgetPassword.close()
                passwordDialog.close()
                bindAccountDialog.close()
                productCorrection.close()
                hide()
            }
        }

        DialogHost {
            id: nameEntry

            property string action: "add"

            source: "qrc:/Controls/AddConfigure.qml"
            properties: ({ "objectName": "nameEntry" })
        }

        Connections {
            target: nameEntry.item
            function onConfirmAction(name) {
                root.closeDialog(nameEntry)
                if (nameEntry.action === "add")
                    configure_Manager.addDeviceConfigInfo({ "Name": name })
                else if (nameEntry.action === "rename")
                    configure_Manager.setDeviceConfigName(name)
            }
            function onCancelAction() { root.closeDialog(nameEntry) }
            function onTextIsZero() { root.showNotice(dialogMask, qsTr("Input is empty"), qsTr("Name cannot be empty")) }
        }

        DialogHost {
            id: confirmation

            property string action

            source: "qrc:/Controls/DeleteInfo.qml"
            properties: ({ "objectName": "confirmation" })
        }

        Connections {
            target: confirmation.item
            function onConfirmAction() {
                root.closeDialog(confirmation)
                var action = confirmation.action
                if (action === "configuration")
                    configure_Manager.deleteDeviceConfigInfo(root.selectedIndex)
                else if (action === "application")
                    configure_Manager.deleteGameAppConfigInfo(root.selectedIndex)
                else if (action === "logout" && userCentre.item && userCentre.item.logOut)
                    userCentre.item.logOut()
            }
            function onCancelAction() { root.closeDialog(confirmation) }
        }

        DialogHost {
            id: zoomConfirmation
            source: "qrc:/Controls/DeleteInfo.qml"
            properties: ({ "objectName": "zoomConfirmation", "titleText": qsTr("Save zoom ratio"),
                           "titleText2": qsTr("Whether to save the zoom ratio"), "timerCalcutert": true })
        }

        Connections {
            target: zoomConfirmation.item
            function onConfirmAction() { root.closeDialog(zoomConfirmation) }
            function onCancelAction() {
                window.setUserScale(window.previousScale)
                window.setScale(window.previousScale)
                root.closeDialog(zoomConfirmation)
            }
        }

        PageHost { id: applicationDialog; objectName: "applicationDialog"; anchors.fill: parent; page: "qrc:/Controls/AppInfo.qml" }
        PageHost { id: applicationDetails; objectName: "applicationDetailsHost"; anchors.fill: parent; page: "qrc:/Controls/AppDetailsPopup.qml" }
        PageHost { id: uploadDialog; objectName: "uploadDialog"; anchors.fill: parent; page: "qrc:/Configure/UploadConfigPopup.qml" }
        PageHost { id: downloadDialog; objectName: "downloadDialog"; anchors.fill: parent; page: "qrc:/Configure/DownloadConfigPopup.qml" }
        PageHost { id: productCorrection; anchors.fill: parent; page: "qrc:/SoftwareSettings/ProductCorrection.qml" }
        PageHost { id: pairGuide; objectName: "pairGuide"; anchors.fill: parent; page: "qrc:/SoftwareSettings/PairInfo.qml" }
        PageHost { id: officePairGuide; objectName: "officePairGuide"; anchors.fill: parent; page: "qrc:/SoftwareSettings/PairInfo_YZ.qml" }
        PageHost { id: weChatLogin; anchors.fill: parent; page: "qrc:/Account/WeChatLogin.qml" }
        PageHost { id: weChatBindDialog; anchors.fill: parent; page: "qrc:/Account/BindWeixinImage.qml" }
        PageHost { id: forgetPassword; anchors.fill: parent; page: "qrc:/Account/ForgetPassword.qml" }
        PageHost { id: passwordDialog; anchors.fill: parent; page: "qrc:/Account/UpdatePassword.qml" }
        PageHost { id: bindAccountDialog; anchors.fill: parent; page: "qrc:/Account/BindOriginalAccount.qml" }

        Connections {
            target: uploadDialog.item
            ignoreUnknownSignals: true
            function onConfirmAction(name) {
                root.closeDialog(uploadDialog)
                root.showProgress(0)
                configure_Manager.readDeviceProfile(name)
            }
        }

        Connections {
            target: downloadDialog.item
            ignoreUnknownSignals: true
            function onConfirmAction(index) {
                root.closeDialog(downloadDialog)
                root.showProgress(0)
                configure_Manager.downloadConfig(index)
            }
            function onDeleteAction(index) {
                root.selectedIndex = index
                secondaryMask.show()
                cloudDeletion.open()
            }
            function onCancelAction() { root.closeDialog(downloadDialog) }
        }

        Connections {
            target: forgetPassword.item
            ignoreUnknownSignals: true
            function onConfirmAction() {
                forgetPassword.close()
                passwordDialog.open()
            }
        }

        // Hosted dialogs close themselves, with the dialog mask, by this one
        // signal.
        Repeater {
            model: [applicationDialog, applicationDetails, uploadDialog, productCorrection, pairGuide, officePairGuide,
                    weChatLogin, weChatBindDialog, forgetPassword, passwordDialog, bindAccountDialog]

            Item {
                Connections {
                    target: modelData.item
                    ignoreUnknownSignals: true
                    function onCloseAction() { root.closeDialog(modelData) }
                }
            }
        }

        DialogHost {
            id: progressDialog
            source: "qrc:/Configure/CustomProgressBarPopup.qml"
            // The macro managers exist while a keyboard or mouse page is open.
            properties: ({ "objectName": "progressDialog", "cloudTransfer": Qt.binding(function() {
                return !((typeof kb_macro_manager !== "undefined" && kb_macro_manager
                          && kb_macro_manager.readyToExport)
                         || (typeof ms_macro_manager !== "undefined" && ms_macro_manager
                             && ms_macro_manager.readyToExport))
            }) })
        }

        Connections {
            target: progressDialog.item
            function onCloseAction() { root.closeDialog(progressDialog) }
        }

        Mask {
            id: secondaryMask
            objectName: "secondaryMask"
            color: Qt.rgba(0, 0, 0, 0.2)
            onClicked: {
                cloudDeletion.close()
                hide()
            }
        }

        DialogHost {
            id: cloudDeletion
            source: "qrc:/Controls/DeleteInfo.qml"
            properties: ({ "objectName": "cloudDeletion", "titleText": qsTr("Delete cloud profile"),
                           "titleText2": qsTr("Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.") })
        }

        Connections {
            target: cloudDeletion.item
            function onConfirmAction() {
                cloudDeletion.close()
                secondaryMask.hide()
                configure_Manager.deleteConfig(root.selectedIndex)
            }
            function onCancelAction() {
                cloudDeletion.close()
                secondaryMask.hide()
            }
        }

        DialogHost {
            id: notice

            property Item mask
            property bool fromProgram: false

            source: "qrc:/Controls/DeleteInfo.qml"
            properties: ({ "objectName": "notice", "showCancel": false })
        }

        Connections {
            target: notice.item
            function onConfirmAction() { root.closeNotice(true) }
            function onCancelAction() { root.closeNotice(false) }
        }

        // The program's notices are the window's own, never a platform box.
        Connections {
            target: windowNotices
            function onNoticeShown(title, text, question) {
                root.showNotice(dialogMask, title, text, "", question)
                notice.fromProgram = true
            }
        }

        // Above the dialogs, which are made on top of what the body holds.
        // Made with the first toast, which it then shows. Left unsized, it
        // takes the bar's size: sized, it would stretch the bar over the page.
        Loader {
            id: toast
            z: 1
            anchors.horizontalCenter: parent.horizontalCenter
            active: false
            source: "qrc:/Component/PromptPopup.qml"
            onLoaded: item.scaleFactor = Qt.binding(function() { return root.scaleFactor })
        }

        Connections {
            target: promptManager
            enabled: !toast.active
            function onDisplayPromptPopup(state, text) {
                toast.active = true
                toast.item.show(state, text)
            }
        }

        Mask {
            id: noticeMask
            objectName: "noticeMask"
            color: "#4D000000"
            dialogs: [failureNotice, initNotice, updateLog, firmwareLog, driverUpdateLog, softwareUpdate]
            onClicked: {
                failureNotice.close()
                initNotice.close()
                updateLog.close()
                firmwareLog.close()
                driverUpdateLog.close()
                softwareUpdate.close()
                hide()
            }
        }

        DialogHost {
            id: failureNotice
            source: "qrc:/Controls/DeleteInfo.qml"
            properties: ({ "objectName": "failureNotice", "showCancel": false, "titleText": qsTr("Prompt"),
                           "titleText2": qsTr("The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake."),
                           "titleText3": qsTr("Confrim") })
            onClosed: root.release(noticeMask)
        }

        Connections {
            target: failureNotice.item
            function onConfirmAction() { failureNotice.close() }
        }

        DialogHost {
            id: initNotice
            source: "qrc:/Controls/DeleteInfo.qml"
            properties: ({ "objectName": "initNotice", "showCancel": false, "titleText": qsTr("Prompt"),
                           "titleText2": qsTr("Device initialization failed. Please try again later."),
                           "titleText3": qsTr("Confrim") })
            onClosed: root.release(noticeMask)
        }

        Connections {
            target: initNotice.item
            function onConfirmAction() { initNotice.close() }
        }

        DialogHost {
            id: updateLog
            source: "qrc:/Controls/UpdateLogPopup.qml"
            properties: ({ "objectName": "updateLog", "title": qsTr("Driver update log"), "besideTitleBar": true,
                           "log": Qt.binding(function() { return config_set_HL.latestUpdateLog }),
                           "version": Qt.binding(function() { return config_set_HL.softwareVersion }) })
            onClosed: root.release(noticeMask)
        }

        Connections {
            target: updateLog.item
            function onUpdateAction() {
                updateLog.close()
                config_set_HL.performUpdate()
            }
        }

        DialogHost {
            id: firmwareLog

            // What the manager logs while the dialog is closed too.
            property string log

            source: "qrc:/Controls/UpdateLogPopup.qml"
            properties: ({ "objectName": "firmwareLog", "besideTitleBar": true, "richText": true,
                           "actionText": qsTr("Confirm"), "log": Qt.binding(function() { return firmwareLog.log }) })
            onClosed: root.release(noticeMask)
        }

        Connections {
            target: firmwareLog.item
            function onUpdateAction() { firmwareLog.close() }
        }

        DialogHost {
            id: driverUpdateLog

            // What the manager logs while the dialog is closed too.
            property string log

            source: "qrc:/Controls/UpdateLogPopup.qml"
            properties: ({ "objectName": "driverUpdateLog", "title": qsTr("Driver update log"), "richText": true,
                           "actionText": qsTr("Confirm"), "log": Qt.binding(function() { return driverUpdateLog.log }) })
            onClosed: root.release(noticeMask)
        }

        Connections {
            target: driverUpdateLog.item
            function onUpdateAction() { driverUpdateLog.close() }
        }

        DialogHost {
            id: softwareUpdate
            source: "qrc:/Controls/SoftwareUpdatePopup.qml"
            properties: ({ "objectName": "softwareUpdate",
                           "log": Qt.binding(function() { return config_set_HL.latestUpdateLog }),
                           "version": Qt.binding(function() { return config_set_HL.softwareVersion }) })
            onClosed: root.release(noticeMask)
        }

        Connections {
            target: softwareUpdate.item
            function onUpdateAction() { config_set_HL.performUpdate() }
        }

        PageHost {
            id: welcomePage
            anchors.fill: parent
            z: 1
            page: "qrc:/WelcomePage.qml"
            shown: config_set_HL.welcomePageVisible
        }
    }

    // Escape does what a click beside a notice does.
    Shortcut {
        sequence: "Esc"
        enabled: notice.shown || noticeMask.visible
        onActivated: {
            if (!root.dismissNotice(notice.mask))
                noticeMask.clicked()
        }
    }

    Connections {
        target: configure_Manager
        function onProgressChanged(progress) { root.showProgress(progress) }
        function onRepeatAddGame() { root.showNotice(dialogMask, qsTr("Add app"), qsTr("The application already exists")) }
        // A delete the device still refused after its tries leaves the row;
        // the notice names the kind of device it was asked of.
        function onDeviceConfigDeleted(id, success, deviceType) {
            if (success)
                return
            root.showNotice(dialogMask, root.configurationDeletionTitle(deviceType),
                            qsTr("The device did not delete this configuration, so it stays in the list."))
        }
        // Its device gone, the page closes with the dialogs it opened.
        function onCloseConfigureUI() {
            if (!configurations.shown)
                return
            nameEntry.close()
            if (confirmation.action === "configuration")
                confirmation.close()
            applicationDialog.close()
            applicationDetails.close()
            uploadDialog.close()
            downloadDialog.close()
            root.release(dialogMask)
            configurations.close()
            root.release(profileMask)
            root.resetConfigure()
        }
    }

    Connections {
        target: device_manager_HL
        function onProgressChanged(progress) { root.showProgress(progress) }
        function onEmitFailNumber(failNumber) {
            noticeMask.show()
            failureNotice.open()
        }
        function onCommunicationFailure() {
            root.showNotice(profileMask, qsTr("Device communication"),
                            qsTr("Device communication failed, please re-plug the device or re-code"))
        }
        function onInitFailed() {
            noticeMask.show()
            initNotice.open()
        }
    }

    Connections {
        target: pairmanager
        function onPairingResultChanged() {
            if (pairmanager.deviceType === 1 && (pairmanager.chipType === 7 || pairmanager.chipType === 10))
                root.openDialog(officePairGuide)
        }
    }

    Connections {
        target: login_manager
        function onWeixinLoginSuccess() { root.closeUserCentre() }
        function onBindSuccessful() { root.closeDialog(weChatBindDialog) }
        function onLogStateChanged(permission, signedIn) {
            if (root.cybercafe && (permission === 1 || permission === 2))
                switchView.currentIndexID = 0
        }
    }

    Connections {
        target: config_set_HL
        function onNoVersion() {
            root.showNotice(dialogMask, qsTr("Software updates"), qsTr("No updates available"))
        }
        function onFailUpdate() {
            root.showNotice(dialogMask, qsTr("Software updates"),
                            qsTr("Could not check for updates. Please check the network connection and try again."))
        }
        function onLowVersion() {
            noticeMask.show()
            softwareUpdate.open()
        }
        function onDriverUpdateLogCleared() { driverUpdateLog.log = "" }
        function onDriverUpdateLogAppended(str) { driverUpdateLog.log += str }
        function onDriverUpdateLogPopupOpened() {
            noticeMask.show()
            driverUpdateLog.open()
        }
    }

    Connections {
        target: kb_travelDistance_manager
        function onNoDeviceKeyClicked() {
            root.showNotice(profileMask, qsTr("Button settings"), qsTr("Please click the button that needs to be set first"))
        }
    }

    // The firmware notices of the settings pages of the four device kinds.
    // The model holds the kinds only: a page's managers, published as it
    // opens, retarget the notices instead of making them again.
    Repeater {
        model: ["keyboard", "mouse", "headset", "station"]

        Item {
            id: notices
            readonly property QtObject manager: [kb_set_manager, ms_set_manager, hp_settings_manager,
                                                 st_setting_manager][index]

            Connections {
                target: notices.manager
                ignoreUnknownSignals: true
                function onLowFwVersionTip() { root.openFirmwareDialog(notices.manager, modelData, false) }
                function onLowFwVersionDeviceTip() { root.openFirmwareDialog(notices.manager, modelData, true) }
                function onNeedWiredTip() {
                    root.showNotice(profileMask, qsTr("Firmware update"),
                                    device_list_HL.productSeries === "Cybercafe"
                                    ? qsTr("New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.")
                                    : qsTr("Please connect to wired mode when upgrading firmware"))
                }
                function onLastFwVersionTip() {
                    root.showNotice(profileMask, qsTr("Firmware update"), qsTr("The current firmware is already the latest version"))
                }
                function onNoFwVersionTip() {
                    root.showNotice(profileMask, qsTr("Firmware update"),
                                    qsTr("Could not check for new firmware. Please check the network connection and try again."))
                }
                function onProgressNum(num) { root.showFirmwareProgress(num) }
                function onUpdateError() { root.showFirmwareFailure() }
                function onFirmwareUpdateLogCleared() { firmwareLog.log = "" }
                function onFirmwareUpdateLogAppended(str) { firmwareLog.log += str }
                function onFirmwareUpdateLogPopupOpened() { root.openFirmwareLog(false) }
                function onDongleUpdateLogCleared() { firmwareLog.log = "" }
                function onDongleUpdateLogAppended(str) { firmwareLog.log += str }
                function onDongleUpdateLogPopupOpened() { root.openFirmwareLog(true) }
            }
        }
    }
}
