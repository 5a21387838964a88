import QtQuick 2.15

// Picks one of the applications a provider ("appmanager") offers and adds
// it to the games-and-apps row. Without a provider the grid stays empty and
// says so.
Item {
    id: dialog

    readonly property real s: Skin.scale
    readonly property var applications: typeof appmanager !== "undefined" && appmanager
                                        ? appmanager.getApplications() : []
    property int chosen: -1

    signal closeAction()

    function confirm() {
        if (chosen >= 0 && chosen < applications.length) {
            var app = applications[chosen]
            configure_Manager.addGameConfiguration(app.name, app.path, app.icon, "", false)
        }
        closeAction()
    }

    DialogFrame {
        id: frame
        objectName: "appInfoFrame"
        visible: true
        width: 560 * dialog.s
        title: qsTr("Add your games and apps")

        Item {
            width: parent.width
            height: 260 * dialog.s

            Text {
                visible: dialog.applications.length === 0
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTr("No application found")
                color: Skin.current.color4
                font.family: Skin.regular
                font.pixelSize: 14 * dialog.s
            }

            GridView {
                id: grid
                anchors.fill: parent
                clip: true
                cellWidth: 96 * dialog.s
                cellHeight: 100 * dialog.s
                model: dialog.applications

                delegate: Rectangle {
                    width: grid.cellWidth - 8 * dialog.s
                    height: grid.cellHeight - 8 * dialog.s
                    radius: 10 * dialog.s
                    color: index === dialog.chosen ? Skin.current.themeOneColor9 : Skin.current.backgroundColor
                    border.width: index === dialog.chosen ? 1 : 0
                    border.color: Skin.current.accent1

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 12 * dialog.s
                        width: 40 * dialog.s
                        height: width
                        source: modelData.icon ? "data:image/png;base64," + modelData.icon : ""
                    }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 10 * dialog.s
                        textFormat: Text.PlainText
                        text: modelData.name.length > 10 ? modelData.name.substring(0, 10) + "..." : modelData.name
                        color: Skin.current.color2
                        font.family: Skin.regular
                        font.pixelSize: 12 * dialog.s
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog.chosen = index
                    }
                }
            }
        }

        buttons: [
            DialogButton {
                primary: false
                text: qsTr("Cancel")
                onClicked: dialog.closeAction()
            },
            DialogButton {
                text: qsTr("Confirm")
                enabled: dialog.chosen >= 0
                onClicked: dialog.confirm()
            }
        ]
    }
}
