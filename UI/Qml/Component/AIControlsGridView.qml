import "qrc:/Controls"
import QtQuick 2.15

// The AI characters of the remap page: the key-code table's AI functions and
// the tools the assistant application lists, one character each, shown as
// the other palettes show theirs.
GridView {
    id: grid

    property var manager: null
    readonly property real s: Skin.scale

    clip: true
    interactive: manager !== null && !manager.dragActive
    cellWidth: (3 * 42 + 1) * s
    cellHeight: 42 * s
    model: manager ? manager.charModel : null

    delegate: MsCharControl {
        objectName: "aiCharacter" + index
        width: grid.cellWidth - grid.s
        height: grid.cellHeight
        keyword: model.keyword
        name: model.name
        alias: model.alias
        code: model.code
        type: model.type
        stype: model.stype
        mCode: model.modifierCode
        tip: model.tip
        style: "basic"
    }
}
