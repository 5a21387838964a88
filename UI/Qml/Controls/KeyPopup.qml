import QtQuick 2.15
import QtQuick.Controls 2.15

// The popup of an on-screen keyboard key while the pointer rests on it. It is
// loaded by the key's own loader and reads the key by its id, `key`
// (KeyboardKeyControl). What it holds follows the key's popupKind(): the
// key's original function with a way back to it, its rapid-trigger or SOCD
// partner, or what a click and a long press of a mod-tap key do.
Item {
    id: holder

    readonly property string kind: key.popupKind()

    component PopupText: Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: key.colors.color2
        font.family: Skin.regular
        font.pixelSize: 12 * key.scaleFactor
    }

    Component.onDestruction: key.popupHovered = false

    Popup {
        objectName: ({ "one": "oneElementPopup", "partners": "rsocdPopup", "twoElement": "twoElementPopup" })[holder.kind]
                    || ""
        visible: true
        y: -height - 4 * key.scaleFactor
        x: (key.width - width) / 2
        closePolicy: Popup.NoAutoClose
        background: PopupBackground {}
        padding: 6 * key.scaleFactor

        Row {
            spacing: 6 * key.scaleFactor

            HoverHandler { onHoveredChanged: key.popupHovered = hovered }

            PopupText {
                visible: holder.kind === "one" && key.tglUrl === ""
                text: key.oneElementText()
            }

            Image {
                anchors.verticalCenter: parent.verticalCenter
                visible: holder.kind === "one" && key.tglUrl !== ""
                source: visible ? key.iconSource(key.tglUrl, false) : ""
                sourceSize: Qt.size(18 * key.scaleFactor, 18 * key.scaleFactor)
            }

            PopupText {
                visible: holder.kind === "partners"
                text: key.tglTextRsocd
            }

            PopupText {
                visible: holder.kind === "twoElement" && key.clickUrl === ""
                text: qsTranslate("KeyboardKeyControl", "Click:") + key.clickText
            }

            PopupText {
                visible: holder.kind === "twoElement"
                text: "/"
            }

            PopupText {
                visible: holder.kind === "twoElement" && key.longPressUrl === ""
                text: qsTranslate("KeyboardKeyControl", "Long Press:") + key.longPressText
            }

            Button {
                visible: holder.kind !== "partners"
                text: qsTranslate("KeyboardKeyControl", "Restore")
                font.pixelSize: 12 * key.scaleFactor
                onClicked: {
                    if (key.remapManager)
                        key.remapManager.restoreKeyInfo()
                }
            }
        }
    }
}
