import "qrc:/Controls"
import QtQuick 2.15

// The maker's WeChat account as a QR code, in the theme's colours.
DialogFrame {
    id: popup

    title: qsTranslate("ConfigSetManager", config_set_HL.wxPicText)
    width: 360 * s

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 180 * popup.s
        height: width
        sourceSize: Qt.size(width, height)
        source: themeManager && themeManager.currentTheme !== "LightTheme.qml" && config_set_HL.weChatCodeDark !== ""
                ? config_set_HL.weChatCodeDark : config_set_HL.weChatCode
    }

    buttons: [
        DialogButton {
            text: qsTr("knew")
            onClicked: popup.close()
        }
    ]
}
