import "qrc:/Controls"
import "qrc:/Mouse/Setting/Controls"
import QtQuick 2.15

// The program's update, its start-up and notification switches, the tray
// colour, the contact links and the copyright.
Column {
    id: page

    readonly property real s: Skin.scale

    signal weChatCode()

    spacing: 16 * s

    SettingSection {
        title: qsTr("Driver software update")

        Row {
            spacing: 12 * page.s

            DialogButton {
                objectName: "checkUpdate"
                text: qsTr("Update")
                onClicked: config_set_HL.checkForUpdates()

                Image {
                    visible: config_set_HL.updated
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: -3 * page.s
                    width: 8 * page.s
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: "qrc:/Image/Function/Version/updated.svg"
                }
            }

            DialogButton {
                objectName: "updateLogButton"
                primary: false
                text: qsTr("Update log")
                onClicked: config_set_HL.openDriverUpdateLogPopup()
            }
        }

        Text {
            objectName: "currentVersion"
            textFormat: Text.PlainText
            // A build without a version type names its build time alone.
            text: qsTr("Current version V") + window.currentVersion + " ("
                  + [window.versionType, window.buildTime].filter(function(part) { return part !== "" }).join(" ") + ")"
            color: Skin.current.color5
            font.family: Skin.regular
            font.pixelSize: 13 * page.s
        }
    }

    SettingSection {
        title: qsTr("Start automatically at boot")

        Row {
            spacing: 24 * page.s

            ToggleSwitch {
                objectName: "startUpAutoSwitch"
                anchors.verticalCenter: parent.verticalCenter
                on: config_set_HL.startUpAuto
                onSwitched: {
                    config_set_HL.setStartUpAuto(wanted)
                    if (!config_set_HL.startUpAuto)
                        config_set_HL.setMinimizeOnStartUp(false)
                }
            }

            SettingOption {
                objectName: "silentStartOption"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Silent background since startup")
                enabled: config_set_HL.startUpAuto
                checked: config_set_HL.minimizeOnStartUp
                onClicked: config_set_HL.minimizeOnStartUp = !config_set_HL.minimizeOnStartUp
            }
        }
    }

    SettingSection {
        title: qsTr("Notification")

        ToggleSwitch {
            objectName: "popWindowSwitch"
            on: config_set_HL.popWindow
            onSwitched: config_set_HL.setPopWindow(wanted)
        }

        Row {
            spacing: 24 * page.s
            enabled: config_set_HL.popWindow

            // Two switches of their own, both may be on.
            SettingOption {
                objectName: "orvelPopupOption"
                square: true
                text: qsTr("Use an Orvel pop-up")
                checked: config_set_HL.orvelPopup
                onClicked: config_set_HL.orvelPopup = !config_set_HL.orvelPopup
            }

            SettingOption {
                objectName: "windowsPopupOption"
                square: true
                text: qsTr("Use a system notification")
                checked: config_set_HL.windowsPopup
                onClicked: config_set_HL.windowsPopup = !config_set_HL.windowsPopup
            }
        }

        SettingOption {
            objectName: "minimizeOnCloseOption"
            text: qsTr("Minimize to system tray on close")
            checked: config_set_HL.minimizeOnClose
            onClicked: config_set_HL.minimizeOnClose = !config_set_HL.minimizeOnClose
        }
    }

    SettingSection {
        visible: config_set_HL.trayIconColorShow
        title: qsTr("System tray battery icon color")

        Row {
            spacing: 32 * page.s

            SettingOption {
                objectName: "trayBlack"
                text: qsTr("Black")
                checked: config_set_HL.trayIconColor === 1
                onClicked: config_set_HL.setTrayIconColor(1)
            }

            SettingOption {
                objectName: "trayWhite"
                text: qsTr("White")
                checked: config_set_HL.trayIconColor === 0
                onClicked: config_set_HL.setTrayIconColor(0)
            }
        }
    }

    SettingSection {
        visible: config_set_HL.showContactUs
        title: qsTr("Contact us")

        Text {
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTranslate("ConfigSetManager", config_set_HL.contractText)
            color: Skin.current.color3
            font.family: Skin.regular
            font.pixelSize: 13 * page.s
        }

        Row {
            layoutDirection: Qt.RightToLeft
            width: parent.width
            spacing: 16 * page.s

            Repeater {
                model: [
                    { "name": "WeChat", "url": "" },
                    { "name": "Douyin", "url": config_set_HL.dyUrl },
                    { "name": "Bilibili", "url": config_set_HL.bilibiliUrl },
                    { "name": "Xiaohongshu", "url": config_set_HL.redUrl }
                ]

                Text {
                    textFormat: Text.PlainText
                    text: modelData.name
                    font.underline: true
                    color: Skin.current.auxiliaryColor
                    font.family: Skin.regular
                    font.pixelSize: 13 * page.s

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: modelData.url === "" ? page.weChatCode() : config_set_HL.openWebsite(modelData.url)
                    }
                }
            }
        }
    }

    SettingSection {
        objectName: "rightsSection"
        title: qsTr("All rights reserved")

        Row {
            spacing: 12 * page.s

            Text {
                textFormat: Text.PlainText
                text: qsTranslate("ConfigSetManager", config_set_HL.copyRightText)
                color: Skin.current.color3
                font.family: Skin.regular
                font.pixelSize: 13 * page.s
            }

            LinkText {
                text: qsTranslate("ConfigSetManager", config_set_HL.copyRightClickText)
                url: config_set_HL.copyRightUrl
            }
        }
    }

    LinkText {
        objectName: "websiteLink"
        text: qsTranslate("ConfigSetManager", config_set_HL.websiteText)
        url: config_set_HL.websiteUrl
    }
}
