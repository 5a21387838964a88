import "qrc:/Controls"
import QtQuick 2.15

// The top strip of a window: home and "My profile" at the left; new
// version, user, theme, settings, minimise and close at the right. The main
// window moves when this strip is dragged (the view does that); a double
// click maximises the window or brings it back. Buttons whose page is not
// part of the program are left out.
Item {
    id: titleBar

    property bool dialogType: false
    property bool minimizeFlag: true
    property bool closeFlag: true
    property bool homeChecked: true
    readonly property real s: Skin.scale
    readonly property bool dark: themeManager.currentTheme === "DarkTheme.qml"
    readonly property var theme: Skin.current
    readonly property bool hasProfiles: window.resourceExists("qrc:/UserConfigure.qml")
    readonly property bool hasSettings: window.resourceExists("qrc:/ConfigSetting.qml")
    readonly property bool hasUserCentre: window.resourceExists("qrc:/UserCenter.qml")

    signal homeClicked()
    signal myConfigure()
    signal myConfigSet()
    signal myUser()
    signal nodifyPassword()
    signal bindOriPopup()
    signal bindWeixin()
    signal newVersion()

    // The overlays of "My profile" and the settings have closed.
    function resetConfigure() {
        profileButton.checked = false
        settingsButton.checked = false
    }

    function userCentreClosed() {
        userButton.checked = false
    }

    function showLoginTip() {
        loginTip.active = true
        loginTip.item.registration = login_manager.regisSuccess
        loginTip.item.show()
    }

    height: (dialogType ? 48 : 94) * s

    MouseArea {
        anchors.fill: parent
        onDoubleClicked: window.changeWindow()
    }

    Row {
        visible: !titleBar.dialogType
        anchors.left: parent.left
        anchors.leftMargin: 28 * titleBar.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8 * titleBar.s

        TitleTextButton {
            objectName: "homeButton"
            text: qsTr("Homepage")
            checked: titleBar.homeChecked
            normalSource: titleBar.theme.homePage_normal
            hoverSource: titleBar.theme.homePage_hover
            pressedSource: titleBar.theme.homePage_clicked
            onClicked: {
                titleBar.homeChecked = true
                settingsButton.checked = false
                titleBar.homeClicked()
            }
        }

        TitleTextButton {
            id: profileButton
            objectName: "profileButton"
            visible: titleBar.hasProfiles
            text: configure_Manager.curConfigName.length > 0 ? qsTr("My profile: ") + qsTranslate("ConfigureManager", configure_Manager.curConfigName)
                                                             : qsTr("My profile")
            normalSource: titleBar.theme.profile_normal
            hoverSource: titleBar.theme.profile_hover
            pressedSource: titleBar.theme.profile_clicked
            onClicked: {
                checked = true
                titleBar.myConfigure()
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 32 * titleBar.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: 24 * titleBar.s

        // The assistant application: opens it when installed, downloads it
        // on a double click when not. Kept out of sight in this edition.
        Item {
            id: assistant
            objectName: "assistantControl"

            property bool downloading: false
            readonly property bool installed: ai_assistant_manager.installed
            readonly property string icon: "qrc:/Image/TitleView/aiAssistant_" + (installed ? "normal" : "disabled") + ".svg"

            visible: false
            width: assistantRow.width
            height: 24 * titleBar.s
            anchors.verticalCenter: parent.verticalCenter

            Connections {
                target: ai_assistant_manager
                function onDownloadSuccessed() { assistant.downloading = false }
                function onDownloadError() { assistant.downloading = false }
            }

            Row {
                id: assistantRow
                spacing: 6 * titleBar.s
                anchors.verticalCenter: parent.verticalCenter

                Image {
                    width: 20 * titleBar.s
                    height: 20 * titleBar.s
                    anchors.verticalCenter: parent.verticalCenter
                    sourceSize: Qt.size(width, height)
                    source: assistant.icon
                }

                Item {
                    width: Math.max(assistantLabel.width, 80 * titleBar.s)
                    height: assistantLabel.height
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        id: assistantLabel
                        visible: !assistant.downloading
                        textFormat: Text.PlainText
                        text: qsTr("AI assistant")
                        color: assistant.installed ? titleBar.theme.color2 : "#A6A9B2"
                        font.italic: true
                        font.family: Skin.medium
                        font.pixelSize: 14 * titleBar.s
                    }

                    Rectangle {
                        visible: assistant.downloading
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 4 * titleBar.s
                        radius: height / 2
                        color: titleBar.theme.neutral7

                        Rectangle {
                            height: parent.height
                            radius: parent.radius
                            color: titleBar.theme.auxiliaryColor
                            width: parent.width * Math.min(1, ai_assistant_manager.progressValue
                                                              / Math.max(1, ai_assistant_manager.progressMaxValue))
                        }
                    }
                }
            }

            MouseArea {
                id: assistantArea
                anchors.fill: parent
                enabled: !assistant.downloading
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (assistant.installed)
                        ai_assistant_manager.openAiAssistant()
                }
                onDoubleClicked: {
                    if (assistant.installed)
                        return
                    // A download that cannot start says so at once.
                    assistant.downloading = true
                    ai_assistant_manager.downloadAiAssistant()
                }
            }

            Rectangle {
                visible: !assistant.installed && assistantArea.containsMouse
                anchors.top: parent.bottom
                anchors.topMargin: 8 * titleBar.s
                anchors.horizontalCenter: parent.horizontalCenter
                width: hint.width + 24 * titleBar.s
                height: hint.height + 12 * titleBar.s
                radius: 6 * titleBar.s
                color: titleBar.theme.color7

                Text {
                    id: hint
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: qsTr("Double-click the button to download and try it out~")
                    color: titleBar.theme.color2
                    font.family: Skin.regular
                    font.pixelSize: 12 * titleBar.s
                }
            }
        }

        TitleTextButton {
            id: newVersionButton
            objectName: "newVersionButton"
            visible: config_set_HL.updated && !titleBar.dialogType
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("New version")
            normalSource: titleBar.theme.updateImage
            hoverSource: titleBar.theme.updateImage
            pressedSource: titleBar.theme.updateImage
            onClicked: titleBar.newVersion()
        }

        TitleBarButton {
            id: userButton
            objectName: "userButton"
            visible: titleBar.hasUserCentre && titleBar.minimizeFlag
            anchors.verticalCenter: parent.verticalCenter
            readonly property string picture: "qrc:/Image/TitleView/user_" + (login_manager.loginSuccess ? "login" : "logout")
            readonly property string ink: titleBar.dark ? "_dark.svg" : "_day.svg"
            normalSource: picture + "_normal" + ink
            hoverSource: picture + "_hover" + ink
            pressedSource: picture + "_clicked" + ink
            toolTipText: qsTr("user")
            onClicked: {
                if (login_manager.loginSuccess) {
                    userMenu.active = true
                    userMenu.item.visible ? userMenu.item.close() : userMenu.item.open()
                    return
                }
                checked = true
                titleBar.myUser()
            }

            // The user's popup and the sign-in note are made the first time
            // they show.
            Loader {
                id: userMenu
                anchors.top: parent.bottom
                anchors.topMargin: 12 * titleBar.s
                anchors.right: parent.right
                anchors.rightMargin: -12 * titleBar.s
                active: false
                source: "qrc:/Controls/UserPopup.qml"
            }

            Connections {
                target: userMenu.item
                function onNodifyPassword() { titleBar.nodifyPassword() }
                function onBindOriPopup() { titleBar.bindOriPopup() }
                function onBindWeixin() { titleBar.bindWeixin() }
            }

            Loader {
                id: loginTip
                anchors.top: parent.bottom
                anchors.topMargin: 12 * titleBar.s
                anchors.horizontalCenter: parent.horizontalCenter
                active: false
                source: "qrc:/Controls/LoginTipPopup.qml"
            }

            Connections {
                target: loginTip.item
                function onHidden() { login_manager.setRegisSuccess(false) }
            }
        }

        TitleBarButton {
            objectName: "themeButton"
            visible: titleBar.minimizeFlag
            anchors.verticalCenter: parent.verticalCenter
            normalSource: titleBar.dark ? titleBar.theme.light_normal : titleBar.theme.moon_normal
            hoverSource: titleBar.dark ? titleBar.theme.light_hover : titleBar.theme.moon_hover
            pressedSource: titleBar.dark ? titleBar.theme.light_clicked : titleBar.theme.moon_clicked
            toolTipText: titleBar.dark ? qsTr("Light") : qsTr("Dark")
            onClicked: {
                var toDark = !titleBar.dark
                themeManager.currentTheme = toDark ? "DarkTheme.qml" : "LightTheme.qml"
                window.skinMode = toDark ? 1 : 0
            }
        }

        TitleBarButton {
            id: settingsButton
            objectName: "settingsButton"
            visible: titleBar.hasSettings && titleBar.minimizeFlag
            anchors.verticalCenter: parent.verticalCenter
            normalSource: titleBar.theme.setting_normal
            hoverSource: titleBar.theme.setting_hover
            pressedSource: titleBar.theme.setting_clicked
            toolTipText: qsTr("Setting")
            onClicked: {
                checked = true
                titleBar.myConfigSet()
                pairmanager.init()
            }
        }

        Rectangle {
            visible: titleBar.minimizeFlag
            width: 1
            height: 16 * titleBar.s
            anchors.verticalCenter: parent.verticalCenter
            color: titleBar.theme.neutral7
        }

        TitleBarButton {
            objectName: "minimizeButton"
            visible: titleBar.minimizeFlag
            anchors.verticalCenter: parent.verticalCenter
            normalSource: titleBar.theme.minus_normal
            hoverSource: titleBar.theme.minus_hover
            pressedSource: titleBar.theme.minus_clicked
            toolTipText: qsTr("Minimize")
            onClicked: window.showMinimized()
        }

        TitleBarButton {
            objectName: "closeButton"
            visible: titleBar.closeFlag
            anchors.verticalCenter: parent.verticalCenter
            normalSource: titleBar.theme.close_normal
            hoverSource: titleBar.theme.close_hover
            pressedSource: titleBar.theme.close_clicked
            toolTipText: qsTr("Close")
            onClicked: config_set_HL.minimizeOnClose ? window.hide() : window.close()
        }
    }

    Connections {
        target: login_manager
        function onLoginSuccessChanged() {
            if (login_manager.loginSuccess)
                titleBar.showLoginTip()
        }
        function onRegisSuccessChanged() {
            if (login_manager.regisSuccess)
                titleBar.showLoginTip()
        }
    }
}
