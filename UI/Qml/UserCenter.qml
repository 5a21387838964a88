import "qrc:/Account"
import "qrc:/Controls"
import QtQuick 2.15

// The user centre over the main window, for a user who is not signed in:
// the sign-in form, the registration form and the WeChat QR code. The main
// window closes it once a sign-in or a registration succeeded; a failure
// stays on the message line for five seconds.
Item {
    id: centre

    // "login", "register" or "scan".
    property string selectedTab: "login"
    readonly property bool signingIn: selectedTab === "login"
    readonly property bool scanning: selectedTab === "scan"
    readonly property bool canLogin: account.text.length > 0 && password.text.length > 0
    readonly property real s: Skin.scale
    // What the registration fields accept.
    readonly property var registrationCharacters: /^[a-zA-Z0-9!?@#¥%&*().]*$/

    signal forgetPassword()
    signal loginPageClosed()

    function login() {
        if (!canLogin)
            return
        login_manager.loginUser(account.text, password.text)
        centre.loginPageClosed()
    }

    function showCode() {
        selectedTab = "scan"
        login_manager.getWechatQRcode()
    }

    function register() {
        login_manager.registerUser(newAccount.text, newPassword.text, repeatedPassword.text, email.text)
        centre.loginPageClosed()
    }

    Component.onCompleted: login_manager.setRegisterTip("")
    Component.onDestruction: {
        if (login_manager)
            login_manager.setRegisterTip("")
    }
    onVisibleChanged: login_manager.setRegisterTip("")

    Timer {
        id: tipTimer
        interval: 5000
        onTriggered: login_manager.setRegisterTip("")
    }

    Connections {
        target: login_manager
        function onRegisterTipChanged() {
            if (login_manager.registerTip.length > 0)
                tipTimer.restart()
        }
        function onLoginSuccessChanged() {
            account.clear()
            password.clear()
        }
        function onRegisSuccessChanged() {
            newAccount.clear()
            newPassword.clear()
            repeatedPassword.clear()
            email.clear()
        }
    }

    Rectangle {
        id: panel
        objectName: "userCentrePanel"
        anchors.centerIn: parent
        width: 440 * centre.s
        height: content.height + 64 * centre.s
        radius: 16 * centre.s
        color: Skin.current.color7
        border.width: 1
        border.color: Skin.current.color6

        // Clicks on the panel stay with the panel.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 64 * centre.s
            spacing: 14 * centre.s

            Text {
                objectName: "heading"
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.Wrap
                text: centre.selectedTab === "register" ? qsTr("Register")
                                                        : qsTr(":）Cloud Backup, Easily Manage Your Configuration Files")
                color: Skin.current.color1
                font.family: Skin.bold
                font.pixelSize: 18 * centre.s
            }

            Row {
                spacing: 28 * centre.s

                Repeater {
                    model: [
                        { "name": "tab", "tab": centre.selectedTab === "register" ? "register" : "login",
                          "text": centre.selectedTab === "register" ? qsTr("Account registration") : qsTr("Account login") },
                        { "name": "scanTab", "tab": "scan", "text": qsTr("Scan code") }
                    ]

                    Column {
                        spacing: 4 * centre.s

                        Text {
                            id: tabLabel
                            objectName: modelData.name
                            textFormat: Text.PlainText
                            text: modelData.text
                            color: centre.selectedTab === modelData.tab ? Skin.current.color2 : Skin.current.color4
                            font.family: Skin.medium
                            font.pixelSize: 15 * centre.s

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: modelData.tab === "scan" ? centre.showCode() : centre.selectedTab = modelData.tab
                            }
                        }

                        Rectangle {
                            visible: centre.selectedTab === modelData.tab
                            width: tabLabel.width
                            height: 2 * centre.s
                            radius: height / 2
                            color: Skin.current.accent1
                        }
                    }
                }
            }

            Column {
                objectName: "scanPane"
                visible: centre.scanning
                width: parent.width
                spacing: 12 * centre.s

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8 * centre.s

                    Image {
                        width: 20 * centre.s
                        height: 20 * centre.s
                        anchors.verticalCenter: parent.verticalCenter
                        sourceSize: Qt.size(width, height)
                        source: "qrc:/Image/Account/wechat.svg"
                    }

                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Use WeChat scan to log in and bind")
                        color: Skin.current.color2
                        font.family: Skin.regular
                        font.pixelSize: 14 * centre.s
                    }
                }

                Image {
                    objectName: "qrImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 180 * centre.s
                    height: 180 * centre.s
                    fillMode: Image.PreserveAspectFit
                    visible: login_manager.wechatQRUrl.length > 0
                    source: login_manager.wechatQRUrl
                }
            }

            Column {
                objectName: "loginForm"
                visible: centre.signingIn
                width: parent.width
                spacing: 12 * centre.s

                AccountField {
                    id: account
                    objectName: "accountField"
                    maximumLength: 50
                    placeholderText: qsTr("Account login/Email login")
                    onAccepted: centre.login()
                }

                AccountField {
                    id: password
                    objectName: "passwordField"
                    secret: true
                    maximumLength: 20
                    placeholderText: qsTr("password")
                    onAccepted: centre.login()
                }
            }

            Column {
                objectName: "registerForm"
                visible: !centre.signingIn
                width: parent.width
                spacing: 12 * centre.s

                AccountField {
                    id: newAccount
                    objectName: "newAccountField"
                    maximumLength: 50
                    validator: RegularExpressionValidator { regularExpression: centre.registrationCharacters }
                    placeholderText: qsTr("Account")
                    onAccepted: centre.register()
                }

                AccountField {
                    id: newPassword
                    objectName: "newPasswordField"
                    secret: true
                    maximumLength: 20
                    validator: RegularExpressionValidator { regularExpression: centre.registrationCharacters }
                    placeholderText: qsTr("password")
                    onAccepted: centre.register()
                }

                AccountField {
                    id: repeatedPassword
                    objectName: "repeatedPasswordField"
                    secret: true
                    maximumLength: 20
                    validator: RegularExpressionValidator { regularExpression: centre.registrationCharacters }
                    placeholderText: qsTr("Confirm password")
                    onAccepted: centre.register()
                }

                AccountField {
                    id: email
                    objectName: "emailField"
                    maximumLength: 50
                    validator: RegularExpressionValidator { regularExpression: centre.registrationCharacters }
                    placeholderText: qsTr("email")
                    onAccepted: centre.register()
                }
            }

            AccountMessage {
                objectName: "registerTip"
                width: parent.width
                text: login_manager.registerTip
            }

            DialogButton {
                objectName: "submitButton"
                visible: !centre.scanning
                width: parent.width
                enabled: centre.signingIn ? centre.canLogin : true
                text: centre.signingIn ? qsTr("Login") : qsTr("Register Now")
                onClicked: centre.signingIn ? centre.login() : centre.register()
            }

            Item {
                visible: !centre.scanning
                width: parent.width
                height: 20 * centre.s

                LinkText {
                    objectName: "forgotLink"
                    visible: centre.signingIn
                    anchors.left: parent.left
                    text: qsTr("forgot password")
                    onClicked: centre.forgetPassword()
                }

                LinkText {
                    objectName: "switchLink"
                    anchors.right: parent.right
                    text: centre.signingIn ? qsTr("Register Now") : qsTr("Return to login")
                    onClicked: centre.selectedTab = centre.signingIn ? "register" : "login"
                }
            }
        }
    }
}
