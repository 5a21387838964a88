import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/Controls"

// The elements of the macro being edited. While recording, mouse buttons
// pressed over the panel (and, on a mouse, wheel steps) are recorded on the
// clock the keys use. A right click on an element opens its menu.
Rectangle {
    id: panel

    property QtObject manager: null
    property bool mousePage: false
    readonly property QtObject elements: manager ? manager.macroModel : null
    readonly property bool recording: manager ? manager.isRecording : false
    readonly property real s: Skin.scale

    // Qt's mouse buttons as macro buttons: name and code.
    readonly property var buttons: ({
        1: ["Left", 0xF0], 2: ["Right", 0xF1], 4: ["Middle", 0xF2], 8: ["Back", 0xF3], 16: ["Forward", 0xF4]
    })
    readonly property var wheelTexts: ({
        "forwardwheel": qsTr("Wheel forward"), "backwheel": qsTr("Wheel back"),
        "leftwheel": qsTr("Wheel left"), "rightwheel": qsTr("Wheel right")
    })

    function recordButton(button, pressed) {
        var entry = buttons[button]
        if (!entry)
            return
        manager.appendDelay()
        elements.append(1, entry[0], entry[1], pressed, 0, 0, 0)
    }

    function recordWheel(type, name, step) {
        manager.appendDelay()
        elements.append(type, name, step, true, 0, 0, 0)
    }

    function elementText(type, name, pressed) {
        if (type === 0 || type === 1)
            return name + (pressed ? "  ↓" : "  ↑")
        return wheelTexts[name] || ""
    }

    function focusFields(row) {
        list.positionViewAtIndex(row, ListView.Contain)
        var item = list.itemAtIndex(row)
        if (item)
            item.editFields()
    }

    color: Skin.current.color9
    radius: 8 * s
    border.width: 1
    border.color: recording ? Skin.current.accent1 : Skin.current.color6

    ListView {
        id: list
        objectName: "elements"
        anchors.fill: parent
        anchors.margins: 8 * panel.s
        clip: true
        model: panel.elements
        ScrollBar.vertical: ScrollBar {}

        delegate: Item {
            id: row

            function editFields() {
                firstField.forceActiveFocus()
                firstField.selectAll()
            }

            width: ListView.view.width
            height: 32 * panel.s

            Rectangle {
                anchors.fill: parent
                radius: 4 * panel.s
                color: area.containsMouse ? Skin.current.themeOneColor9 : "transparent"
            }

            Text {
                visible: model.type !== 2 && model.type !== 3
                anchors.verticalCenter: parent.verticalCenter
                x: 12 * panel.s
                textFormat: Text.PlainText
                text: panel.elementText(model.type, model.name, model.keyPressed)
                color: model.changed ? Skin.current.accent1 : Skin.current.color2
                font.family: Skin.medium
                font.pixelSize: 14 * panel.s
            }

            Row {
                visible: model.type === 2 || model.type === 3
                anchors.verticalCenter: parent.verticalCenter
                x: 12 * panel.s
                spacing: 8 * panel.s

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.type === 2 ? qsTr("Delay (ms)") : "X"
                    color: Skin.current.color3
                    font.family: Skin.regular
                    font.pixelSize: 13 * panel.s
                }
                TextField {
                    id: firstField
                    width: 72 * panel.s
                    height: 26 * panel.s
                    font.pixelSize: 13 * panel.s
                    maximumLength: 5
                    validator: IntValidator { bottom: model.type === 2 ? 0 : panel.elements.minX; top: model.type === 2 ? 99999 : panel.elements.maxX }

                    TypedText {
                        textField: firstField
                        shown: String(model.type === 2 ? model.delay : model.coordinateX)
                        onCommitted: {
                            if (model.type === 2) {
                                var delay = Math.min(parseInt(text) || 0, panel.elements.maxDelay)
                                panel.elements.modifyAtIndex(2, "", 0, false, delay, 0, 0, index)
                            } else {
                                panel.elements.modifyAtIndex(3, "", 0, false, 0, parseInt(text) || 0, model.coordinateY, index)
                            }
                        }
                    }
                }
                Text {
                    visible: model.type === 3
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Y"
                    color: Skin.current.color3
                    font.family: Skin.regular
                    font.pixelSize: 13 * panel.s
                }
                TextField {
                    id: secondField
                    visible: model.type === 3
                    width: 72 * panel.s
                    height: 26 * panel.s
                    font.pixelSize: 13 * panel.s
                    validator: IntValidator { bottom: panel.elements.minY; top: panel.elements.maxY }

                    TypedText {
                        textField: secondField
                        shown: String(model.coordinateY)
                        onCommitted: panel.elements.modifyAtIndex(3, "", 0, false, 0, model.coordinateX, parseInt(text) || 0, index)
                    }
                }
            }

            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.RightButton
                enabled: !panel.recording
                onClicked: {
                    menu.index = index
                    menu.elementType = model.type
                    menu.popup()
                }
            }
        }
    }

    Text {
        visible: list.count === 0
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: panel.recording ? qsTr("Press the keys to record") : qsTr("No recorded content")
        color: Skin.current.color5
        font.family: Skin.regular
        font.pixelSize: 14 * panel.s
    }

    // Takes the clicks only while recording.
    MouseArea {
        objectName: "recordingArea"
        anchors.fill: parent
        enabled: panel.recording
        acceptedButtons: Qt.AllButtons
        onPressed: panel.recordButton(mouse.button, true)
        onReleased: panel.recordButton(mouse.button, false)
        onWheel: {
            if (!panel.mousePage)
                return
            if (wheel.angleDelta.y !== 0)
                panel.recordWheel(5, wheel.angleDelta.y > 0 ? "forwardwheel" : "backwheel", wheel.angleDelta.y > 0 ? 1 : -1)
            else if (wheel.angleDelta.x !== 0)
                panel.recordWheel(4, wheel.angleDelta.x > 0 ? "rightwheel" : "leftwheel", wheel.angleDelta.x > 0 ? 1 : -1)
        }
    }

    MacroElementMenu {
        id: menu
        objectName: "elementMenu"
        manager: panel.manager
        onEditFieldsRequested: panel.focusFields(index)
        onInsertedForEditing: focusTimer.restart()
    }

    // A new element's fields take the focus once its row exists.
    Timer {
        id: focusTimer
        interval: 100
        onTriggered: panel.focusFields(menu.index + 1)
    }
}
