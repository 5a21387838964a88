import "qrc:/Controls"
import QtQuick 2.15

// The Profile tab: keys that switch the keyboard's configuration. A profile
// button is offered only while its configuration has a name.
Item {
    id: panel
    objectName: "profileSettingPanel"

    readonly property var manager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property real s: Skin.scale
    readonly property bool dark: Skin.dark
    readonly property var names: manager ? manager.profileNameList : []
    // type 9: keyboard functions; 0x28 previous, 0x27 next, 0x24 a given one.
    readonly property var controls: [
        {"label": QT_TR_NOOP("Previous profile"), "url": "previousProfile", "code": 0x28, "profileIndex": -1},
        {"label": QT_TR_NOOP("Next profile"), "url": "nextProfile", "code": 0x27, "profileIndex": -1},
        {"label": "", "url": "profile1", "code": 0x24, "profileIndex": 0},
        {"label": "", "url": "profile2", "code": 0x24, "profileIndex": 1},
        {"label": "", "url": "profile3", "code": 0x24, "profileIndex": 2},
        {"label": "", "url": "profile4", "code": 0x24, "profileIndex": 3}
    ]

    Connections {
        target: lang_HL
        function onOptLanguageNameChanged() {
            if (panel.manager)
                panel.manager.retranslateProfileNames()
        }
    }

    Column {
        anchors.fill: parent
        spacing: 16 * panel.s

        Text {
            objectName: "profileHint"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: qsTr("You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above")
            color: Skin.current.color3
            font.family: Skin.regular
            font.pixelSize: 14 * panel.s
        }

        Flow {
            width: parent.width
            spacing: 12 * panel.s

            Repeater {
                model: panel.controls

                Rectangle {
                    id: control
                    objectName: "profileControl" + index
                    readonly property int type: 9
                    readonly property int code: modelData.code
                    readonly property int profileIndex: modelData.profileIndex
                    readonly property string url: modelData.url
                    readonly property string name: modelData.profileIndex < 0
                                                   ? qsTr(modelData.label) : (panel.names[modelData.profileIndex] || "")
                    readonly property bool offered: modelData.profileIndex < 0 || name !== ""
                    width: 150 * panel.s
                    height: 40 * panel.s
                    radius: 8 * panel.s
                    opacity: offered ? 1 : 0.5
                    color: area.containsMouse && offered ? Skin.current.themeOneColor9 : Skin.current.backgroundColor
                    border.width: 1
                    border.color: Skin.current.neutral7

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.leftMargin: 10 * panel.s
                        spacing: 8 * panel.s

                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * panel.s
                            height: width
                            sourceSize: Qt.size(width, height)
                            source: "qrc:/Image/Function/Remap/Characters/" + control.url
                                    + (control.offered ? "" : "_disabled") + (panel.dark ? "_dark.svg" : "_day.svg")
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: control.width - 48 * panel.s
                            textFormat: Text.PlainText
                            // A longer translation gets a smaller font first.
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10 * panel.s
                            elide: Text.ElideRight
                            text: control.name
                            color: Skin.current.color2
                            font.family: Skin.medium
                            font.pixelSize: 13 * panel.s
                        }
                    }

                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: control.offered
                        cursorShape: Qt.PointingHandCursor
                        onClicked: panel.manager.onProfileControlClicked(control)
                    }
                }
            }
        }

        Text {
            objectName: "profileAdvice"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: qsTr("It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.")
            color: Skin.current.color5
            font.family: Skin.regular
            font.pixelSize: 12 * panel.s
        }
    }
}
