import "qrc:/Controls"
import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// The "Macro" tab of the mouse remap page: the mouse's macros, each with a
// button that gives it the selected key button, and the way to the macro
// editor where macros are recorded and changed.
Item {
    id: panel

    property var manager: ms_remap_manager
    readonly property var macros: typeof ms_macro_manager !== "undefined" && ms_macro_manager
                                  ? ms_macro_manager.macroInfoModel : null
    readonly property real s: Skin.scale
    // The macro's type among the key functions.
    readonly property int macroType: 8

    signal editorRequested()

    Text {
        id: hint
        objectName: "macroHint"
        anchors.left: parent.left
        anchors.right: editButton.left
        anchors.rightMargin: 12 * panel.s
        anchors.verticalCenter: editButton.verticalCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTranslate("MSRemapManager", "Select a key on the mouse, then bind one of its macros to it")
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 13 * panel.s
    }

    DialogButton {
        id: editButton
        objectName: "openMacroEditor"
        anchors.right: parent.right
        anchors.top: parent.top
        primary: false
        text: qsTranslate("MSRemapManager", "Macro settings")
        onClicked: panel.editorRequested()
    }

    ListView {
        id: list
        objectName: "macroBindList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: editButton.bottom
        anchors.topMargin: 16 * panel.s
        anchors.bottom: parent.bottom
        clip: true
        spacing: 8 * panel.s
        model: panel.macros

        T.ScrollBar.vertical: SkinScrollBar {}

        delegate: Rectangle {
            width: list.width
            height: 44 * panel.s
            radius: 8 * panel.s
            color: Skin.current.color7
            border.width: 1
            border.color: Skin.current.color6

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 16 * panel.s
                anchors.right: bind.left
                anchors.rightMargin: 12 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.name
                color: Skin.current.color2
                font.family: Skin.medium
                font.pixelSize: 14 * panel.s
            }

            DialogButton {
                id: bind
                objectName: "bindMacro" + index
                property int macroIndex: index
                property int type: panel.macroType
                anchors.right: parent.right
                anchors.rightMargin: 6 * panel.s
                anchors.verticalCenter: parent.verticalCenter
                implicitHeight: 32 * panel.s
                text: qsTranslate("MSRemapManager", "Bind")
                onClicked: panel.manager.onMacroControlClicked(bind)
            }
        }
    }

    Text {
        objectName: "noMacros"
        visible: list.count === 0
        anchors.centerIn: list
        width: list.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTranslate("MSRemapManager", "The mouse has no macros yet. Record one in the macro settings.")
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 14 * panel.s
    }
}
