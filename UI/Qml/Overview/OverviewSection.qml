import "qrc:/Controls"
import QtQuick 2.15

// One section of an overview: its title over the rows of one overview list,
// a label and its value side by side. A key-assignment row shown as a
// picture ("multimedia") draws the function's picture in place of its
// name. Without rows the section takes no room.
Column {
    id: section

    property string title
    property var model: null
    property int columns: 1
    property real cellWidth: 240 * s
    property real cellHeight: 0
    // As wide as the widest label, so that a label breaks only where it
    // must; past the limit only as far as the widest value leaves room.
    // The value takes the rest.
    property real labelWidth: Math.min(Math.max(100 * s, widestLabel),
                                       Math.max(maxLabelWidth, cellWidth - columnGap - widestValue))
    property real maxLabelWidth: 170 * s
    property real valueWidth: cellWidth - labelWidth - columnGap
    // Between the widest label and its value; the key assignments, a tight
    // grid of short names, keep a narrower one.
    property real columnGap: 24 * s
    // The width that shows every label and value on one line, for a panel
    // sizing its columns.
    readonly property real naturalWidth: Math.max(100 * s, widestLabel) + columnGap + widestValue
    property real rowSpacing: 10 * s
    property int labelWrap: Text.WordWrap
    property int valueWrap: Text.Wrap
    // The parameter list keeps source texts for its values.
    property bool translateValues: false
    // Shown at all for this device.
    property bool shown: true
    readonly property real s: Skin.scale
    readonly property bool dark: Skin.dark
    readonly property real widestLabel: widest("naturalLabelWidth")
    readonly property real widestValue: widest("naturalValueWidth")

    function widest(property) {
        var widest = 0
        for (var i = 0; i < grid.children.length; ++i) {
            if (grid.children[i][property] !== undefined)
                widest = Math.max(widest, grid.children[i][property])
        }
        return widest
    }

    visible: shown && rows.count > 0
    spacing: 12 * s

    Text {
        textFormat: Text.PlainText
        text: section.title
        color: Skin.current.color1
        font.family: Skin.bold
        font.pixelSize: 16 * section.s
    }

    Grid {
        id: grid
        columns: section.columns
        rowSpacing: section.rowSpacing

        Repeater {
            id: rows
            model: section.model

            delegate: Item {
                readonly property bool pictured: model.state === "multimedia" && model.url !== ""
                readonly property real naturalLabelWidth: label.implicitWidth
                readonly property real naturalValueWidth: pictured ? picture.width : value.implicitWidth

                objectName: "overviewRow"
                width: section.cellWidth
                height: section.cellHeight > 0 ? section.cellHeight : Math.max(label.height, value.height)

                Text {
                    id: label
                    objectName: "overviewLabel"
                    textFormat: Text.PlainText
                    width: section.labelWidth
                    text: model.key
                    wrapMode: section.labelWrap
                    elide: section.cellHeight > 0 ? Text.ElideRight : Text.ElideNone
                    color: Skin.current.color3
                    font.family: Skin.regular
                    font.pixelSize: 14 * section.s
                }

                Text {
                    id: value
                    objectName: "overviewValue"
                    visible: !parent.pictured
                    textFormat: Text.PlainText
                    x: section.labelWidth + section.columnGap
                    width: section.valueWidth
                    text: section.translateValues ? qsTranslate("OverviewManager", model.value) : model.value
                    wrapMode: section.valueWrap
                    elide: section.cellHeight > 0 ? Text.ElideRight : Text.ElideNone
                    color: Skin.current.color1
                    font.family: Skin.medium
                    font.pixelSize: 14 * section.s
                }

                Image {
                    id: picture
                    visible: parent.pictured
                    x: value.x
                    anchors.verticalCenter: label.verticalCenter
                    width: 23 * section.s
                    height: 23 * section.s
                    sourceSize: Qt.size(width, height)
                    source: parent.pictured ? "qrc:/Image/Function/Remap/Characters/" + model.url
                                              + (section.dark ? "_dark.svg" : "_day.svg")
                                            : ""
                }
            }
        }
    }
}
