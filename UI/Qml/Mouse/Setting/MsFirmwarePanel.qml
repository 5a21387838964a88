import "qrc:/Controls"
import "../Performance/Controls"
import QtQuick 2.15

// The firmware one part of the device runs: its version as the page
// composed it, with the online update and its log. A version the page could
// not read shows as unknown once the read was answered.
PanelCard {
    id: panel

    property string version: ""
    // False while the page's read of the versions is on its way.
    property bool read: true
    property bool updatable: true
    // An update went in since the device was opened.
    property bool updated: false

    signal updateClicked()
    signal logClicked()

    Image {
        objectName: panel.objectName + "Updated"
        parent: panel
        visible: panel.updated
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 20 * panel.s
        width: 20 * panel.s
        height: width
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Function/Version/updated.svg"
    }

    Text {
        objectName: panel.objectName + "Version"
        textFormat: Text.PlainText
        text: qsTr("Current Version: ")
              + (panel.version !== "" ? panel.version : panel.read ? qsTr("Unknown") : qsTr("Reading…"))
        color: Skin.current.color3
        font.family: Skin.medium
        font.pixelSize: 14 * panel.s
    }

    Row {
        visible: panel.updatable
        topPadding: 8 * panel.s
        spacing: 12 * panel.s

        DialogButton {
            objectName: panel.objectName + "Update"
            text: qsTr("Update")
            onClicked: panel.updateClicked()
        }

        DialogButton {
            objectName: panel.objectName + "Log"
            primary: false
            text: qsTr("Update log")
            onClicked: panel.logClicked()
        }
    }
}
