import QtQuick 2.15

// The signed-in user's popup under the user button: who is signed in, and
// binding, password change and sign-out. Each entry closes the popup. A
// binding entry shows only where its dialog is part of the program.
Rectangle {
    id: popup

    readonly property real s: Skin.scale
    readonly property bool canChangePassword: login_manager.weixinBind || !login_manager.weixinLogin
    readonly property string bindAction: login_manager.weixinLogin ? "account" : "wechat"
    readonly property bool canBind: !login_manager.weixinBind
                                    && window.resourceExists(bindAction === "account" ? "qrc:/Account/BindOriginalAccount.qml"
                                                                                      : "qrc:/Account/BindWeixinImage.qml")

    signal nodifyPassword()
    signal bindOriPopup()
    signal bindWeixin()

    // A scan while the popup's bind is open binds instead of signing in.
    function bindWeChat() {
        login_manager.setScanBind(true)
        bindWeixin()
        login_manager.getWechatQRcode()
    }

    function entryText(name) {
        if (name === "bindButton")
            return bindAction === "account" ? qsTr("Bind Original Account") : qsTr("Bind WeChat")
        if (name === "passwordButton")
            return canChangePassword ? qsTr("Change Password") : qsTr("Change password (requires account binding)")
        return qsTr("Log Out")
    }

    function open() {
        visible = true
    }

    function close() {
        visible = false
    }

    visible: false
    width: 240 * s
    height: entries.height + 24 * s
    radius: 10 * s
    color: Skin.current.color7
    border.width: 1
    border.color: Skin.current.color6

    // Clicks on the popup stay with the popup.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Column {
        id: entries
        x: 12 * popup.s
        y: 12 * popup.s
        width: popup.width - 24 * popup.s
        spacing: 8 * popup.s

        Repeater {
            model: [
                { "name": "nickName", "label": qsTr("Nickname:"), "value": login_manager.nickName },
                { "name": "account", "label": qsTr("Account:"), "value": login_manager.userAccount },
                { "name": "email", "label": qsTr("Email:"), "value": login_manager.useEmail }
            ]

            Text {
                objectName: modelData.name
                textFormat: Text.PlainText
                width: entries.width
                elide: Text.ElideRight
                text: modelData.label + " " + modelData.value
                color: Skin.current.color2
                font.family: Skin.regular
                font.pixelSize: 13 * popup.s
            }
        }

        Rectangle {
            width: entries.width
            height: 1
            color: Skin.current.color6
        }

        // The entries stay the same items while the session changes.
        Repeater {
            model: ["bindButton", "passwordButton", "logOutButton"]

            Rectangle {
                objectName: modelData
                visible: modelData !== "bindButton" || popup.canBind
                enabled: modelData !== "passwordButton" || popup.canChangePassword
                width: entries.width
                height: 34 * popup.s
                radius: 6 * popup.s
                opacity: enabled ? 1 : 0.5
                color: area.containsMouse ? Skin.current.themeOneColor9 : "transparent"

                Text {
                    objectName: "label"
                    textFormat: Text.PlainText
                    x: 10 * popup.s
                    width: parent.width - 2 * x
                    elide: Text.ElideRight
                    anchors.verticalCenter: parent.verticalCenter
                    text: popup.entryText(modelData)
                    color: Skin.current.color2
                    font.family: Skin.regular
                    font.pixelSize: 14 * popup.s
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        popup.close()
                        if (modelData === "bindButton")
                            popup.bindAction === "account" ? popup.bindOriPopup() : popup.bindWeChat()
                        else if (modelData === "passwordButton")
                            popup.nodifyPassword()
                        else
                            login_manager.logOutSign()
                    }
                }
            }
        }
    }
}
