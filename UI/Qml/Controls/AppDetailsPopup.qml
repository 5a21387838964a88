import QtQuick 2.15

// The bindings of one application: for each device, the configuration it
// uses while the application runs. The bin removes a binding; the pop-up
// closes when none is left.
Item {
    id: dialog

    readonly property var bindings: configure_Manager.subConfigModel
    readonly property real s: Skin.scale
    readonly property bool dark: Skin.themeName === "DarkTheme.qml"

    signal closeAction()

    DialogFrame {
        id: frame
        objectName: "appDetailsFrame"
        visible: true
        closable: true
        title: qsTr("App details")
        onCloseClicked: dialog.closeAction()

        ListView {
            id: list
            objectName: "appBindingList"
            width: parent.width
            height: Math.min(contentHeight, 260 * dialog.s)
            clip: true
            spacing: 6 * dialog.s
            model: dialog.bindings

            delegate: Rectangle {
                objectName: "appBinding" + index
                width: list.width
                height: 40 * dialog.s
                radius: 8 * dialog.s
                color: Skin.current.backgroundColor

                Row {
                    x: 12 * dialog.s
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10 * dialog.s

                    Image {
                        width: 20 * dialog.s
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: "qrc:/Image/Icon/" + (model.deviceType === 0 ? "device_keyboard_" : "device_mouse_")
                                + (dialog.dark ? "dark.svg" : "day.svg")
                    }

                    Text {
                        width: list.width * 0.45
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: window.getProductName(model.deviceName)
                        color: Skin.current.color1
                        font.family: Skin.medium
                        font.pixelSize: 14 * dialog.s
                    }

                    Text {
                        width: list.width * 0.3
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: qsTranslate("ConfigureManager", model.configName)
                        color: Skin.current.color3
                        font.family: Skin.regular
                        font.pixelSize: 14 * dialog.s
                    }
                }

                Image {
                    objectName: "deleteAppBinding"
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * dialog.s
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18 * dialog.s
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: "qrc:/Image/Configure/deleteConfigureList" + (dialog.dark ? "_dark.svg" : "_day.svg")

                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -4 * dialog.s
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            configure_Manager.deleteBindingConfig(index)
                            if (!dialog.bindings || dialog.bindings.rowCount() === 0)
                                dialog.closeAction()
                        }
                    }
                }
            }
        }
    }
}
