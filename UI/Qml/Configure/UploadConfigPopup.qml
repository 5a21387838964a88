import "qrc:/Controls"
import "ProfileNameRule.js" as NameRule
import QtQuick 2.15
import QtQuick.Controls 2.15

// Uploads the device's whole profile to the signed-in account's cloud space
// under a name, the current configuration's by default.
Item {
    id: dialog

    signal closeAction()
    // The name to upload under; the device's name when empty.
    signal confirmAction(string name)

    function confirm() {
        confirmAction(field.text)
    }

    Component.onCompleted: {
        field.text = NameRule.cut(qsTranslate("ConfigureManager", configure_Manager.curConfigName))
        field.selectAll()
        field.forceActiveFocus()
    }

    DialogFrame {
        id: frame
        objectName: "uploadConfigFrame"
        visible: true
        title: qsTr("Upload the current profile")

        Grid {
            width: parent.width
            columns: 2
            rowSpacing: 14 * frame.s
            columnSpacing: 16 * frame.s
            verticalItemAlignment: Grid.AlignVCenter

            Text {
                id: modelLabel
                textFormat: Text.PlainText
                text: qsTr("Device model")
                color: Skin.current.color3
                font.family: Skin.regular
                font.pixelSize: 14 * frame.s
            }

            Text {
                objectName: "uploadDeviceModel"
                width: frame.width - 56 * frame.s - Math.max(modelLabel.width, nameLabel.width) - 16 * frame.s
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: window.getProductName(configure_Manager.deviceName)
                color: Skin.current.color1
                font.family: Skin.medium
                font.pixelSize: 14 * frame.s
            }

            Text {
                id: nameLabel
                textFormat: Text.PlainText
                text: qsTr("Profile name")
                color: Skin.current.color3
                font.family: Skin.regular
                font.pixelSize: 14 * frame.s
            }

            TextField {
                id: field
                objectName: "profileNameField"
                width: frame.width - 56 * frame.s - Math.max(modelLabel.width, nameLabel.width) - 16 * frame.s
                height: 40 * frame.s
                leftPadding: 12 * frame.s
                rightPadding: 12 * frame.s
                selectByMouse: true
                color: Skin.current.color1
                selectionColor: Skin.current.themeOneColor
                font.family: Skin.regular
                font.pixelSize: 14 * frame.s
                background: Rectangle {
                    radius: 8 * frame.s
                    color: Skin.current.backgroundColor
                    border.width: 1
                    border.color: field.activeFocus ? Skin.current.accent1 : Skin.current.color6
                }
                onTextChanged: {
                    var kept = NameRule.cut(text)
                    if (kept !== text)
                        text = kept
                }
                onAccepted: dialog.confirm()
            }
        }

        buttons: [
            DialogButton {
                primary: false
                text: qsTr("Cancel")
                onClicked: dialog.closeAction()
            },
            DialogButton {
                objectName: "confirmUploadButton"
                text: qsTr("Confirm upload")
                onClicked: dialog.confirm()
            }
        ]
    }
}
