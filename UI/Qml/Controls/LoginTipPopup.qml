import QtQuick 2.15

// A short note under the user button after a sign-in or a registration;
// it goes by itself after a second.
Rectangle {
    id: tip

    property bool registration: false
    readonly property real s: Skin.scale

    signal hidden()

    function show() {
        visible = true
        closer.restart()
    }

    visible: false
    width: label.implicitWidth + 32 * s
    height: 36 * s
    radius: 8 * s
    color: Skin.current.funcColor10

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: tip.registration ? qsTr("Registration successful") : qsTr("Login successful")
        color: Skin.current.universalBlack
        font.family: Skin.medium
        font.pixelSize: 14 * tip.s
    }

    Timer {
        id: closer
        interval: 1000
        onTriggered: {
            tip.visible = false
            tip.hidden()
        }
    }
}
