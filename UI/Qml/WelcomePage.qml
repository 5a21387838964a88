import "qrc:/Controls"
import QtQuick 2.15

// Shown once after a major update: what it brings, over the whole window.
Rectangle {
    id: welcome

    readonly property real s: Skin.scale
    readonly property bool chinese: lang_HL && lang_HL.optLanguageName === "中文(简体)"

    color: Skin.current.backgroundColor

    // Nothing under the page takes clicks while it is shown.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Image {
        objectName: "welcomePicture"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(width, height)
        source: welcome.chinese ? Skin.current.welcomePage_background_zh : Skin.current.welcomePage_background_en
    }

    Column {
        x: 64 * welcome.s
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        spacing: 16 * welcome.s

        Text {
            textFormat: Text.PlainText
            text: "V" + config_set_HL.softwareVersion
            color: Skin.current.color1
            font.family: Skin.bold
            font.pixelSize: 32 * welcome.s
        }

        Text {
            textFormat: Text.PlainText
            text: config_set_HL.date
            color: Skin.current.color5
            font.family: Skin.regular
            font.pixelSize: 14 * welcome.s
        }

        Repeater {
            model: [config_set_HL.welcomePageContent1, config_set_HL.welcomePageContent2,
                    config_set_HL.welcomePageContent3]

            Text {
                width: parent.width
                visible: modelData.replace(/[•\s]/g, "").length > 0
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.3
                text: modelData
                color: Skin.current.color2
                font.family: Skin.regular
                font.pixelSize: 15 * welcome.s
            }
        }

        DialogButton {
            objectName: "experienceNow"
            text: qsTr("Experience now")
            onClicked: {
                config_set_HL.welcomePageVisible = false
                config_set_HL.setDisplayed()
            }
        }
    }
}
