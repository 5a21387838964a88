import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/Controls"

// The macro editor: the device's macros on the left (open, rename, create,
// delete, export and import), the open macro's playback settings and
// recorded content on the right. The keyboard and the mouse page each give
// it their own macro manager; the mouse page keeps its open row in the
// manager's currentIndex and records only while the manager allows it.
Rectangle {
    id: popup

    property QtObject manager: null
    property bool mousePage: false
    readonly property QtObject macros: manager ? manager.macroInfoModel : null
    readonly property QtObject elements: manager ? manager.macroModel : null
    readonly property bool recording: manager ? manager.isRecording : false
    readonly property int openRow: mousePage ? (manager ? manager.currentIndex : -1) : macroList.currentIndex
    readonly property bool selectMode: fileButtons.selectMode
    readonly property real s: Skin.scale

    signal closed()

    function open() {
        visible = true
    }

    function close() {
        stopRecording()
        visible = false
        closed()
    }

    function stopRecording() {
        if (!recording)
            return
        manager.keyListenner(false)
        elements.filterThenUpdateView()
    }

    function toggleRecording() {
        if (recording)
            stopRecording()
        else
            manager.keyListenner(true)
    }

    function openMacro(row) {
        stopRecording()
        if (mousePage)
            manager.currentIndex = row
        macroList.currentIndex = row
        manager.getMacroAtIndex(row)
    }

    function createMacro() {
        stopRecording()
        manager.createMacro()
    }

    function deleteMacro(row) {
        stopRecording()
        manager.deleteMacroInfoAtIndex(row)
    }

    // The device took the new macro, or deleted one.
    Connections {
        target: popup.manager
        function onMacroCreated() {
            macroList.currentIndex = macroList.count - 1
            macroList.positionViewAtEnd()
        }
        function onMacroDeleted(row) { popup.afterDeleting(row) }
    }

    function afterDeleting(row) {
        var last = macroList.count - 1
        if (row === 0) {
            manager.resetRecordedContentPanel()
            macroList.currentIndex = -1
        } else if (mousePage) {
            macroList.positionViewAtIndex(last, ListView.Contain)
        } else if (last >= 0) {
            openMacro(last)
        }
    }

    visible: false
    anchors.centerIn: parent
    width: 900 * s
    height: 560 * s
    radius: 16 * s
    color: Skin.current.color7
    border.width: 1
    border.color: Skin.current.color6

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: popup.stopRecording()
    }

    Text {
        id: heading
        x: 28 * popup.s
        y: 24 * popup.s
        textFormat: Text.PlainText
        text: qsTr("Macro settings")
        color: Skin.current.color1
        font.family: Skin.bold
        font.pixelSize: 18 * popup.s
    }

    Image {
        objectName: "close"
        width: 20 * popup.s
        height: 20 * popup.s
        anchors.right: parent.right
        anchors.rightMargin: 22 * popup.s
        anchors.verticalCenter: heading.verticalCenter
        sourceSize: Qt.size(width, height)
        source: closeArea.containsMouse ? Skin.current.close_hover : Skin.current.close_normal
        MouseArea {
            id: closeArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: popup.close()
        }
    }

    // The device's macros, widened where the buttons' texts are longer than
    // the list is wide; the open macro takes what is left.
    Column {
        id: listColumn
        x: 28 * popup.s
        y: 64 * popup.s
        width: Math.max(260 * popup.s, listButtons.implicitWidth)
        spacing: 10 * popup.s

        Row {
            id: listButtons
            spacing: 8 * popup.s

            DialogButton {
                objectName: "newMacro"
                minimumWidth: 80 * popup.s
                text: qsTr("New")
                enabled: !popup.selectMode
                onClicked: popup.createMacro()
            }
            MacroFileButtons {
                id: fileButtons
                manager: popup.manager
                count: macroList.count
                currentRow: macroList.currentIndex
            }
        }

        ListView {
            id: macroList
            objectName: "macroList"
            width: parent.width
            height: popup.height - listColumn.y - 84 * popup.s
            clip: true
            currentIndex: -1
            model: popup.macros
            T.ScrollBar.vertical: SkinScrollBar {}

            delegate: Rectangle {
                width: ListView.view.width
                height: 40 * popup.s
                radius: 6 * popup.s
                color: ListView.isCurrentItem ? Skin.current.themeOneColor9 : "transparent"

                SkinCheckBox {
                    id: tick
                    visible: popup.selectMode
                    anchors.verticalCenter: parent.verticalCenter
                    checked: model.selected
                    onClicked: fileButtons.tick(index, !model.selected)
                }

                TextInput {
                    id: nameField
                    objectName: "macroName"
                    anchors.verticalCenter: parent.verticalCenter
                    x: popup.selectMode ? tick.width : 12 * popup.s
                    width: parent.width - x - 40 * popup.s
                    readOnly: true
                    clip: true
                    text: model.name
                    color: Skin.current.color2
                    font.family: Skin.medium
                    font.pixelSize: 14 * popup.s
                    onEditingFinished: {
                        if (readOnly)
                            return
                        readOnly = true
                        // A rename left as it was writes nothing.
                        if (text !== model.name)
                            popup.manager.setMacroName(index, text)
                        text = Qt.binding(function() { return model.name })
                    }
                }

                MouseArea {
                    anchors.fill: nameField
                    enabled: nameField.readOnly && !popup.selectMode
                    onClicked: popup.openMacro(index)
                    onDoubleClicked: {
                        nameField.readOnly = false
                        nameField.forceActiveFocus()
                        nameField.selectAll()
                    }
                }

                Text {
                    objectName: "deleteMacro"
                    visible: !popup.selectMode
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * popup.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: "✕"
                    color: Skin.current.color5
                    font.pixelSize: 14 * popup.s
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6 * popup.s
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            confirmDelete.row = index
                            confirmDelete.open()
                        }
                    }
                }
            }
        }
    }

    // The open macro.
    Column {
        id: editorColumn
        anchors.left: listColumn.right
        anchors.leftMargin: 24 * popup.s
        anchors.right: parent.right
        anchors.rightMargin: 28 * popup.s
        y: 64 * popup.s
        spacing: 10 * popup.s
        enabled: popup.elements !== null

        // The modes wrap where their texts are longer than the editor is
        // wide.
        Flow {
            id: modes
            width: parent.width
            spacing: 12 * popup.s

            Repeater {
                model: [
                    { mode: 1, text: qsTr("Times of cycle") },
                    { mode: 2, text: qsTr("Use the assigned key to switch playback on / off") },
                    { mode: 3, text: qsTr("Play when pressed") }
                ]
                SkinRadioButton {
                    text: modelData.text
                    font.pixelSize: 13 * popup.s
                    checked: popup.elements && popup.elements.macroPlaybackMode === modelData.mode
                    onClicked: popup.elements.setMacroPlaybackMode(modelData.mode)
                }
            }
        }

        Row {
            id: options
            spacing: 12 * popup.s

            SkinTextField {
                id: cyclesField
                objectName: "cycles"
                width: 90 * popup.s
                enabled: popup.elements && popup.elements.macroPlaybackMode === 1
                font.pixelSize: 13 * popup.s
                validator: IntValidator { bottom: 1; top: 65533 }

                TypedText {
                    textField: cyclesField
                    shown: popup.elements ? String(popup.elements.timesOfCycle) : ""
                    onCommitted: popup.elements.setTimesOfCycle(parseInt(text) || 1)
                }
            }
            SkinCheckBox {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Ignore delays")
                font.pixelSize: 13 * popup.s
                checked: popup.elements ? popup.elements.ignored : false
                onClicked: popup.elements.setIgnored(checked)
            }
        }

        MacroRecordedContent {
            id: recordedContent
            objectName: "recordedContent"
            width: parent.width
            // What the rows above and below leave of the editor.
            height: popup.height - editorColumn.y - 28 * popup.s - modes.height - options.height - actions.height
                    - 3 * editorColumn.spacing
            manager: popup.manager
            mousePage: popup.mousePage
        }

        Row {
            id: actions
            spacing: 12 * popup.s

            DialogButton {
                objectName: "record"
                text: popup.recording ? qsTr("Stop recording") : qsTr("Start recording")
                enabled: popup.recording || (popup.mousePage ? popup.manager && popup.manager.recordEnabled
                                                             : macroList.currentIndex >= 0)
                onClicked: popup.toggleRecording()
            }
            DialogButton {
                objectName: "undo"
                primary: false
                text: qsTr("Undo")
                enabled: popup.elements && popup.elements.unsaved && !popup.recording
                onClicked: popup.elements.undo()
            }
            DialogButton {
                objectName: "save"
                text: qsTr("Save")
                enabled: popup.openRow >= 0 && popup.elements && popup.elements.unsaved && !popup.recording
                onClicked: popup.manager.saveMacroAtIndex(popup.openRow)
            }
        }
    }

    DeleteInfo {
        id: confirmDelete
        property int row: -1
        titleText: qsTr("Delete macro file")
        titleText2: qsTr("The macro is deleted from the device.")
        onConfirmAction: {
            close()
            popup.deleteMacro(row)
        }
        onCancelAction: close()
    }
}
