import "qrc:/Controls"
import "ProfileNameRule.js" as NameRule
import QtQuick 2.15
import QtQuick.Controls 2.15

// The signed-in account's cloud profiles of the device: one is chosen and
// written into the device; a double click renames one, the bin deletes one
// after a confirmation.
Item {
    id: dialog

    readonly property var profiles: configure_Manager.cloudProfileModel
    readonly property real s: Skin.scale

    signal closeAction()
    signal cancelAction()
    signal confirmAction(int index)
    signal deleteAction(int index)

    function imageOf(name) {
        return "qrc:/Image/Configure/" + name + (Skin.themeName === "DarkTheme.qml" ? "_dark.svg" : "_day.svg")
    }

    function confirm() {
        if (list.count > 0 && list.currentIndex >= 0)
            confirmAction(list.currentIndex)
        else
            cancelAction()
    }

    DialogFrame {
        id: frame
        objectName: "downloadConfigFrame"
        visible: true
        width: 520 * dialog.s
        title: qsTr("Download selected profile")

        Item {
            width: parent.width
            height: 240 * dialog.s

            Text {
                objectName: "noCloudProfiles"
                visible: list.count === 0
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTr("No cloud profile of this device yet")
                color: Skin.current.color4
                font.family: Skin.regular
                font.pixelSize: 14 * dialog.s
            }

            ListView {
                id: list
                objectName: "cloudProfileList"
                anchors.fill: parent
                clip: true
                spacing: 6 * dialog.s
                model: dialog.profiles
                currentIndex: count > 0 ? 0 : -1
                boundsBehavior: Flickable.StopAtBounds

                delegate: Rectangle {
                    id: line

                    readonly property bool selected: ListView.isCurrentItem
                    property bool editing: false

                    objectName: "cloudProfile" + index
                    width: list.width
                    height: 44 * dialog.s
                    radius: 8 * dialog.s
                    color: selected ? Skin.current.themeOneColor9 : Skin.current.backgroundColor
                    border.width: selected ? 1 : 0
                    border.color: Skin.current.accent1

                    MouseArea {
                        anchors.fill: parent
                        onClicked: list.currentIndex = index
                        onDoubleClicked: {
                            list.currentIndex = index
                            line.editing = true
                            nameEditor.text = model.profile
                            nameEditor.selectAll()
                            nameEditor.forceActiveFocus()
                        }
                    }

                    Row {
                        x: 14 * dialog.s
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8 * dialog.s

                        Text {
                            id: deviceText
                            textFormat: Text.PlainText
                            text: window.getProductName(model.device)
                            color: Skin.current.color3
                            font.family: Skin.regular
                            font.pixelSize: 13 * dialog.s
                        }

                        Item {
                            width: line.width - 28 * dialog.s - deviceText.width - dateText.width - bin.width
                                   - 3 * 8 * dialog.s
                            height: 32 * dialog.s

                            Text {
                                objectName: "cloudProfileName"
                                visible: !line.editing
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                text: model.profile
                                color: Skin.current.color1
                                font.family: Skin.medium
                                font.pixelSize: 14 * dialog.s
                            }

                            TextField {
                                id: nameEditor
                                objectName: "cloudProfileNameEditor"
                                visible: line.editing
                                anchors.fill: parent
                                selectByMouse: true
                                leftPadding: 6 * dialog.s
                                color: Skin.current.color1
                                selectionColor: Skin.current.themeOneColor
                                font.family: Skin.medium
                                font.pixelSize: 14 * dialog.s
                                background: Rectangle {
                                    radius: 6 * dialog.s
                                    color: Skin.current.color7
                                    border.width: 1
                                    border.color: Skin.current.accent1
                                }
                                onTextChanged: {
                                    var kept = NameRule.cut(text)
                                    if (kept !== text)
                                        text = kept
                                }
                                onEditingFinished: {
                                    if (!line.editing)
                                        return
                                    line.editing = false
                                    configure_Manager.renameConfig(index, text)
                                }
                            }
                        }

                        Text {
                            id: dateText
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: model.date
                            color: Skin.current.color4
                            font.family: Skin.figures
                            font.pixelSize: 13 * dialog.s
                        }

                        Image {
                            id: bin
                            objectName: "deleteCloudProfile"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18 * dialog.s
                            height: width
                            sourceSize: Qt.size(width, height)
                            source: dialog.imageOf("deleteConfigureList")

                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -4 * dialog.s
                                cursorShape: Qt.PointingHandCursor
                                onClicked: dialog.deleteAction(index)
                            }
                        }
                    }
                }
            }
        }

        buttons: [
            DialogButton {
                primary: false
                text: qsTr("Cancel")
                onClicked: dialog.cancelAction()
            },
            DialogButton {
                objectName: "confirmDownloadButton"
                text: qsTr("Confirm download")
                onClicked: dialog.confirm()
            }
        ]
    }
}
