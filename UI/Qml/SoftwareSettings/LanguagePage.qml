import "qrc:/Controls"
import QtQuick 2.15

// The interface language, with the translators' credit.
Column {
    id: page

    readonly property real s: Skin.scale
    property int selected: lang_HL ? lang_HL.optLanguageIndex() : 0

    spacing: 16 * s

    Text {
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTranslate("ConfigSetManager", config_set_HL.translateText)
        color: Skin.current.color1
        font.family: Skin.medium
        font.pixelSize: 15 * page.s
    }

    Text {
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTr("If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.")
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 13 * page.s
    }

    SettingSection {
        title: qsTr("Language")

        Repeater {
            model: lang_HL ? lang_HL.langModel : null

            SettingOption {
                objectName: "language" + index
                text: _lang
                checked: page.selected === index
                // The rows are made again as the language changes, this one
                // with them: the page's choice is set first.
                onClicked: {
                    page.selected = index
                    lang_HL.setOptLanguageIndex(index)
                }
            }
        }
    }
}
