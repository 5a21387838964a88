import QtQuick 2.15

// The signed-in user's menu under the user button.
Rectangle {
    id: menu

    readonly property real s: Skin.scale

    signal nodifyPassword()
    signal bindOriPopup()
    signal bindWeixin()

    function open() {
        visible = true
    }

    function close() {
        visible = false
    }

    visible: false
    width: 168 * s
    height: entries.height + 12 * s
    radius: 10 * s
    color: Skin.current.color7
    border.width: 1
    border.color: Skin.current.color6

    Column {
        id: entries
        x: 6 * menu.s
        y: 6 * menu.s
        width: menu.width - 12 * menu.s

        Repeater {
            model: [
                { "text": qsTr("Change password"), "action": "password" },
                { "text": qsTr("Bind account"), "action": "account" },
                { "text": qsTr("Bind WeChat"), "action": "wechat" }
            ]

            Rectangle {
                width: entries.width
                height: 36 * menu.s
                radius: 6 * menu.s
                color: area.containsMouse ? Skin.current.themeOneColor9 : "transparent"

                Text {
                    textFormat: Text.PlainText
                    x: 12 * menu.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.text
                    color: Skin.current.color2
                    font.family: Skin.regular
                    font.pixelSize: 14 * menu.s
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        menu.close()
                        if (modelData.action === "password")
                            menu.nodifyPassword()
                        else if (modelData.action === "account")
                            menu.bindOriPopup()
                        else
                            menu.bindWeixin()
                    }
                }
            }
        }
    }
}
