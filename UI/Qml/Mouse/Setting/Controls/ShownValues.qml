import "qrc:/Controls"
import QtQuick 2.15

// What a settings card shows of the values its page reads per
// configuration. While the page hides them (read in another configuration,
// or not read) they keep their place, drawn clear and taking no input, and
// the word of the read that failed stands in their place.
Item {
    id: holder

    // The page's manager: showsValues, and hiddenValuesNote in English,
    // marked in this file's context (QT_TRANSLATE_NOOP("ShownValues", …)):
    // translated here, it follows a language change as every text does.
    property QtObject manager: null
    // The objectName of the word.
    property alias noteName: note.objectName
    default property alias content: values.data
    readonly property bool shows: manager === null || manager.showsValues
    readonly property real s: Skin.scale

    width: parent ? parent.width : 0
    implicitHeight: Math.max(values.childrenRect.height, note.visible ? note.implicitHeight : 0)

    Item {
        id: values
        width: parent.width
        height: parent.height
        opacity: holder.shows ? 1 : 0
        enabled: holder.shows
    }

    Text {
        id: note
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        visible: !holder.shows && text !== ""
        text: holder.manager ? qsTranslate("ShownValues", holder.manager.hiddenValuesNote) : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 14 * holder.s
    }
}
