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
    // must, but no wider than the limit; the value takes the rest.
    property real labelWidth: Math.min(Math.max(100 * s, widestLabel), maxLabelWidth)
    property real maxLabelWidth: 170 * s
    property real valueWidth: cellWidth - labelWidth - 10 * s
    property real rowSpacing: 10 * s
    property int labelWrap: Text.WordWrap
    property int valueWrap: Text.Wrap
    // The parameter list keeps source texts for its values.
    property bool translateValues: false
    // Shown at all for this device.
    property bool shown: true
    readonly property real s: Skin.scale
    readonly property bool dark: Skin.dark
    readonly property real widestLabel: {
        var widest = 0
        for (var i = 0; i < grid.children.length; ++i) {
            if (grid.children[i].naturalLabelWidth !== undefined)
                widest = Math.max(widest, grid.children[i].naturalLabelWidth)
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

                objectName: "overviewRow"
                width: section.cellWidth
                height: section.cellHeight > 0 ? section.cellHeight : Math.max(label.height, value.height)

                Text {
                    id: label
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
                    x: section.labelWidth + 10 * section.s
                    width: section.valueWidth
                    text: section.translateValues ? qsTranslate("OverviewManager", model.value) : model.value
                    wrapMode: section.valueWrap
                    elide: section.cellHeight > 0 ? Text.ElideRight : Text.ElideNone
                    color: Skin.current.color1
                    font.family: Skin.medium
                    font.pixelSize: 14 * section.s
                }

                Image {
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
