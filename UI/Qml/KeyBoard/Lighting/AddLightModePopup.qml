import "qrc:/Controls"
import "LightingColor.js" as LightingColor
import "../../Controls/Utf8Text.js" as Utf8Text
import QtQuick 2.15

// The dialog that adds a custom light mode: a name of at most 12 bytes of
// UTF-8 and a solid (1) or gradient (3) type.
DialogFrame {
    id: popup
    objectName: "addLightModePopup"

    property var manager: null
    property int type: 1
    readonly property int nameBytes: 12

    // The add was tried: success tells whether the keyboard took it.
    signal finished(bool success)

    function reset() {
        nameField.text = ""
        type = 1
    }

    title: qsTr("Add custom Lighting Effect")

    Column {
        width: parent.width
        spacing: 12 * popup.s

        SkinTextField {
            id: nameField
            objectName: "lightModeName"
            width: parent.width
            font.pixelSize: 14 * popup.s
            placeholderText: qsTr("Please enter the name")
            onTextChanged: {
                var fitted = Utf8Text.fit(text, popup.nameBytes)
                if (fitted !== text)
                    text = fitted
            }
        }

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("Up to 4 Chinese characters or 12 English letters/numbers")
            color: Skin.current.color5
            font.family: Skin.regular
            font.pixelSize: 12 * popup.s
        }

        Row {
            spacing: 16 * popup.s

            Repeater {
                model: [{ type: 1, text: qsTr("Solid") }, { type: 3, text: qsTr("Gradient") }]

                SkinRadioButton {
                    objectName: "addType" + modelData.type
                    text: modelData.text
                    font.pixelSize: 13 * popup.s
                    checked: popup.type === modelData.type
                    onClicked: popup.type = modelData.type
                }
            }
        }
    }

    buttons: [
        DialogButton {
            objectName: "addCancel"
            primary: false
            text: qsTr("Cancel")
            onClicked: {
                popup.reset()
                popup.close()
            }
        },
        DialogButton {
            objectName: "addConfirm"
            text: qsTr("OK")
            onClicked: {
                if (!popup.manager.isInvalidString(nameField.text))
                    return
                const added = popup.manager.addCustomLightMode(nameField.text, popup.type)
                nameField.text = ""
                popup.finished(added)
            }
        }
    ]
}
