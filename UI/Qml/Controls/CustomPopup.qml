import QtQuick 2.15

// A two-button dialog with an optional "Do not remind again" box; the
// caller closes it.
DialogFrame {
    id: popup

    property alias m_title: popup.title
    property alias m_prompt: prompt.text
    property string m_leftBtnText: qsTr("Cancel")
    property string m_rightBtnText: qsTr("Confirm")
    property bool leftBtnVisible: true
    property bool rightBtnVisible: true
    property bool doNotRemindAgainVisible: false
    property bool doNotRemindAgain: false

    signal leftBtnClicked()
    signal rightBtnClicked()

    Column {
        width: parent.width
        spacing: 16 * popup.s

        Text {
            id: prompt
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.Wrap
            lineHeight: 1.2
            color: Skin.current.color3
            font.family: Skin.regular
            font.pixelSize: 14 * popup.s
        }

        Row {
            visible: popup.doNotRemindAgainVisible
            spacing: 8 * popup.s

            Rectangle {
                width: 16 * popup.s
                height: 16 * popup.s
                radius: 4 * popup.s
                anchors.verticalCenter: parent.verticalCenter
                color: popup.doNotRemindAgain ? Skin.current.accent1 : "transparent"
                border.width: popup.doNotRemindAgain ? 0 : 1
                border.color: Skin.current.neutral6

                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    visible: popup.doNotRemindAgain
                    text: "✓"
                    color: Skin.current.universalWhite
                    font.pixelSize: 12 * popup.s
                }

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4 * popup.s
                    onClicked: popup.doNotRemindAgain = !popup.doNotRemindAgain
                }
            }

            Text {
                textFormat: Text.PlainText
                text: qsTr("Do not remind again")
                color: Skin.current.color3
                font.family: Skin.regular
                font.pixelSize: 13 * popup.s
            }
        }
    }

    buttons: [
        DialogButton {
            visible: popup.leftBtnVisible
            primary: false
            text: popup.m_leftBtnText
            onClicked: popup.leftBtnClicked()
        },
        DialogButton {
            objectName: "rightButton"
            visible: popup.rightBtnVisible
            text: popup.m_rightBtnText
            onClicked: popup.rightBtnClicked()
        }
    ]
}
