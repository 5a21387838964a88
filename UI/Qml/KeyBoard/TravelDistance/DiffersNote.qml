import "qrc:/Controls"
import QtQuick 2.15

// What a slider shows in place of its value while the chosen keys differ in
// it: dimmed alone, the slider would not say why it shows none.
Text {
    textFormat: Text.PlainText
    text: qsTr("Differs")
    color: Skin.current.color3
    font.family: Skin.medium
    font.pixelSize: 11 * Skin.scale
}
