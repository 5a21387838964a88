import QtQuick 2.15

// The top strip of the main window. The window moves when this strip is
// dragged (the view does that); a double click maximises the window or
// brings it back.
Item {
    id: titleBar

    property var theme
    property real scaleFactor: 1

    height: 94 * scaleFactor

    MouseArea {
        anchors.fill: parent
        onDoubleClicked: window.changeWindow()
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 32 * titleBar.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 24 * titleBar.scaleFactor

        TitleBarButton {
            readonly property bool dark: themeManager.currentTheme === "DarkTheme.qml"
            scaleFactor: titleBar.scaleFactor
            normalSource: titleBar.theme ? (dark ? titleBar.theme.light_normal : titleBar.theme.moon_normal) : ""
            hoverSource: titleBar.theme ? (dark ? titleBar.theme.light_hover : titleBar.theme.moon_hover) : ""
            pressedSource: titleBar.theme ? (dark ? titleBar.theme.light_clicked : titleBar.theme.moon_clicked) : ""
            toolTipText: dark ? qsTr("Light") : qsTr("Dark")
            onClicked: {
                themeManager.currentTheme = dark ? "LightTheme.qml" : "DarkTheme.qml"
                window.skinMode = dark ? 0 : 1
            }
        }

        Rectangle {
            width: 1
            height: 16 * titleBar.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            color: titleBar.theme ? titleBar.theme.neutral7 : "transparent"
        }

        TitleBarButton {
            scaleFactor: titleBar.scaleFactor
            normalSource: titleBar.theme ? titleBar.theme.minus_normal : ""
            hoverSource: titleBar.theme ? titleBar.theme.minus_hover : ""
            pressedSource: titleBar.theme ? titleBar.theme.minus_clicked : ""
            toolTipText: qsTr("Minimize")
            onClicked: window.showMinimized()
        }

        TitleBarButton {
            scaleFactor: titleBar.scaleFactor
            normalSource: titleBar.theme ? titleBar.theme.close_normal : ""
            hoverSource: titleBar.theme ? titleBar.theme.close_hover : ""
            pressedSource: titleBar.theme ? titleBar.theme.close_clicked : ""
            toolTipText: qsTr("Close")
            onClicked: config_set_HL.minimizeOnClose ? window.hide() : window.close()
        }
    }
}
