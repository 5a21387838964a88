import "qrc:/Controls"
import QtQuick 2.15

// The toast bar: shown (opacity 1) and hidden (opacity 0) by the toast
// manager, coloured by its kind; any kind it does not know is drawn as an
// error.
Rectangle {
    id: prompt
    objectName: "toastBar"

    property string state: "normal"
    property alias promptText: label.text
    property real scaleFactor: 1
    readonly property bool tip: state === "tip"
    readonly property string look: ["normal", "success", "tip", "warn"].indexOf(state) >= 0 ? state : "error"

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.top: parent.top
    anchors.topMargin: (tip ? 112 : 100) * scaleFactor
    width: tip ? content.width : 1118 * scaleFactor
    height: (tip ? 26 : 38) * scaleFactor
    radius: 6 * scaleFactor
    color: ({ "normal": "#EBF2FF", "success": "#C6F3D7", "tip": "#C6F3D7", "warn": "#FFD9C2" })[look] || "#FFD8D2"
    opacity: 0

    function show(kind, text) {
        state = kind
        promptText = text
        opacity = 1
    }

    // Gone at once, without the fade.
    function dismiss() {
        fade.enabled = false
        opacity = 0
        fade.enabled = true
    }

    Behavior on opacity {
        id: fade
        NumberAnimation { duration: 1000 }
    }

    Item {
        id: content
        anchors.centerIn: parent
        width: (prompt.tip ? 20 : 28) * prompt.scaleFactor + label.contentWidth
        height: 22 * prompt.scaleFactor

        Image {
            id: icon
            visible: !prompt.tip
            width: 20 * prompt.scaleFactor
            height: 20 * prompt.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/Log/prompt_" + (prompt.look === "tip" ? "success" : prompt.look) + ".svg"
        }

        Text {
            id: label
            textFormat: Text.PlainText
            x: (prompt.tip ? 10 : 28) * prompt.scaleFactor
            width: 1042 * prompt.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            color: prompt.tip ? "#57585A" : "#000000"
            font.family: Skin.medium
            font.weight: Font.Medium
            font.pixelSize: 14 * prompt.scaleFactor
        }
    }

    // A tip speaks of the keys of the page it was raised on, which another
    // page does not show.
    Connections {
        target: typeof device_manager_HL !== "undefined" ? device_manager_HL : null
        function onPageIndexChanged() {
            if (prompt.tip)
                prompt.dismiss()
        }
    }

    Connections {
        target: promptManager
        function onDisplayPromptPopup(state, text) { prompt.show(state, text) }
        function onHidePromptPopup() {
            prompt.opacity = 0
        }
    }
}
