import "qrc:/Controls"
import QtQuick 2.15
import QtQuick.Controls 2.15

// A field of the account forms. A secret field hides what is typed and
// shows it while its eye is open.
TextField {
    id: field

    property bool secret: false
    property bool revealed: false
    readonly property real s: Skin.scale

    width: parent ? parent.width : 320 * s
    height: 40 * s
    leftPadding: 12 * s
    rightPadding: (secret ? 40 : 12) * s
    echoMode: secret && !revealed ? TextInput.Password : TextInput.Normal
    selectByMouse: true
    placeholderTextColor: Skin.current.color5
    color: Skin.current.color1
    selectionColor: Skin.current.themeOneColor
    font.family: Skin.regular
    font.pixelSize: 14 * s
    background: Rectangle {
        radius: 8 * field.s
        color: Skin.current.backgroundColor
        border.width: 1
        border.color: field.activeFocus ? Skin.current.accent1 : Skin.current.color6
    }

    Image {
        objectName: "eye"
        visible: field.secret
        width: 20 * field.s
        height: 20 * field.s
        anchors.right: parent.right
        anchors.rightMargin: 12 * field.s
        anchors.verticalCenter: parent.verticalCenter
        sourceSize: Qt.size(width, height)
        source: field.revealed ? "qrc:/Image/Account/eye_open.svg" : "qrc:/Image/Account/eye_closed.svg"

        MouseArea {
            anchors.fill: parent
            anchors.margins: -6 * field.s
            cursorShape: Qt.PointingHandCursor
            onClicked: field.revealed = !field.revealed
        }
    }
}
