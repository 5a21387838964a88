import "qrc:/Controls"
import QtQuick 2.15

// Binds WeChat to the signed-in account: the QR code to scan. It has no
// close control; a click beside it closes it, and so does a successful bind.
Item {
    id: dialog

    signal closeAction()

    DialogFrame {
        id: frame
        objectName: "bindWeixinFrame"
        visible: true
        title: qsTr("Bind WeChat account")

        Column {
            width: parent.width
            spacing: 12 * frame.s

            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Scan to log in and bind")
                color: Skin.current.color2
                font.family: Skin.regular
                font.pixelSize: 14 * frame.s
            }

            Image {
                objectName: "qrImage"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180 * frame.s
                height: 180 * frame.s
                fillMode: Image.PreserveAspectFit
                visible: login_manager.wechatQRUrl.length > 0
                source: login_manager.wechatQRUrl
            }
        }
    }
}
