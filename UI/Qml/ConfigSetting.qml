import "qrc:/Controls"
import "qrc:/SoftwareSettings"
import QtQuick 2.15
import QtQuick.Controls 2.15

// The software settings over the main window: a sidebar of pages (theme,
// language, receiver pairing, about the driver) and the page chosen.
Item {
    id: settingsPage

    readonly property real s: Skin.scale
    property int currentIndex: 0
    readonly property var entries: [
        { "label": QT_TRANSLATE_NOOP("ConfigSetManager", "Theme"), "page": themePage, "shown": true },
        { "label": QT_TRANSLATE_NOOP("ConfigSetManager", "Language"), "page": languagePage, "shown": true },
        { "label": QT_TRANSLATE_NOOP("ConfigSetManager", "Receiver pairing"), "page": pairingPage,
          "shown": !config_set_HL.netBarSeries && window.resourceExists(pairingPageSource) },
        { "label": QT_TRANSLATE_NOOP("ConfigSetManager", "About the driver"), "page": aboutPage, "shown": true }
    ]
    readonly property string pairingPageSource: "qrc:/SoftwareSettings/ReceiverPairing.qml"

    signal productCorrection()
    signal pairingSuccess()
    signal zoomConfirm()
    signal weChat()

    function select(index) {
        currentIndex = index
        pairmanager.setIsFilterDevices(true)
        pairmanager.cancelPairing()
    }

    Connections {
        target: config_set_HL
        function onHide() {
            settingsPage.currentIndex = 0
            weChatCode.close()
        }
    }

    Rectangle {
        id: panel
        objectName: "settingsPanel"
        anchors.centerIn: parent
        width: Math.min(parent.width - 64 * settingsPage.s, 880 * settingsPage.s)
        height: Math.min(parent.height - 64 * settingsPage.s, 600 * settingsPage.s)
        radius: 16 * settingsPage.s
        color: Skin.current.color7
        border.width: 1
        border.color: Skin.current.color6

        // Clicks on the panel stay with the panel.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Text {
            id: heading
            x: 28 * settingsPage.s
            y: 24 * settingsPage.s
            textFormat: Text.PlainText
            text: qsTr("Setting")
            color: Skin.current.color1
            font.family: Skin.bold
            font.pixelSize: 20 * settingsPage.s
        }

        Column {
            id: sidebar
            x: 20 * settingsPage.s
            anchors.top: heading.bottom
            anchors.topMargin: 20 * settingsPage.s
            width: 180 * settingsPage.s
            spacing: 6 * settingsPage.s

            Repeater {
                model: settingsPage.entries

                Rectangle {
                    objectName: "settingsEntry" + index
                    visible: modelData.shown
                    width: sidebar.width
                    height: 40 * settingsPage.s
                    radius: 8 * settingsPage.s
                    color: settingsPage.currentIndex === index ? Skin.current.themeOneColor9
                           : entryArea.containsMouse ? Skin.current.color9 : "transparent"

                    Text {
                        x: 16 * settingsPage.s
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: qsTranslate("ConfigSetManager", modelData.label)
                        color: settingsPage.currentIndex === index ? Skin.current.auxiliaryColor : Skin.current.color2
                        font.family: Skin.medium
                        font.pixelSize: 14 * settingsPage.s

                        Image {
                            objectName: "aboutBadge"
                            visible: index === 3 && config_set_HL.updated && settingsPage.currentIndex !== index
                            anchors.left: parent.right
                            anchors.leftMargin: 4 * settingsPage.s
                            anchors.top: parent.top
                            width: 8 * settingsPage.s
                            height: width
                            sourceSize: Qt.size(width, height)
                            source: "qrc:/Image/Function/Version/updated.svg"
                        }
                    }

                    MouseArea {
                        id: entryArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: settingsPage.select(index)
                    }
                }
            }
        }

        DialogButton {
            objectName: "openErrorLog"
            primary: false
            x: sidebar.x
            width: sidebar.width
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24 * settingsPage.s
            text: qsTr("Open error log")
            onClicked: config_set_HL.openLog()
        }

        Flickable {
            id: pageArea
            objectName: "settingsPageArea"
            anchors.left: sidebar.right
            anchors.leftMargin: 24 * settingsPage.s
            anchors.right: parent.right
            anchors.rightMargin: 28 * settingsPage.s
            anchors.top: heading.bottom
            anchors.topMargin: 20 * settingsPage.s
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24 * settingsPage.s
            clip: true
            contentHeight: pageLoader.height
            boundsBehavior: Flickable.StopAtBounds
            // A page longer than the panel (About) shows that it scrolls.
            ScrollBar.vertical: ScrollBar {
                id: scrollBar
                objectName: "settingsScrollBar"
                policy: pageArea.contentHeight > pageArea.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            Loader {
                id: pageLoader
                objectName: "settingsPageLoader"
                width: pageArea.width - (scrollBar.policy === ScrollBar.AlwaysOn ? scrollBar.width + 8 * settingsPage.s : 0)
                sourceComponent: settingsPage.entries[settingsPage.currentIndex].page
            }
        }
    }

    Component {
        id: themePage
        ThemePage {
            objectName: "themePage"
            onZoomConfirm: settingsPage.zoomConfirm()
        }
    }

    Component {
        id: languagePage
        LanguagePage { objectName: "languagePage" }
    }

    Component {
        id: pairingPage
        Loader {
            source: settingsPage.pairingPageSource
        }
    }

    Component {
        id: aboutPage
        AboutTheDriverPage {
            objectName: "aboutPage"
            onWeChatCode: weChatCode.open()
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: weChatCode.visible
        color: "#4D000000"

        MouseArea {
            anchors.fill: parent
            onClicked: weChatCode.close()
        }
    }

    QrCodeWeixin {
        id: weChatCode
        objectName: "weChatCode"
    }
}
