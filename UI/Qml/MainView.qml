import QtQuick 2.15
import "qrc:/Component"
import "qrc:/GraphicalEffects"

// The main window: the themed, rounded body with its shadow, the title bar
// and the toast bar.
Item {
    id: root

    property real scaleFactor: window.scale

    Loader {
        id: themeLoader
        source: "qrc:/Theme/" + themeManager.currentTheme
    }

    Rectangle {
        id: body
        objectName: "body"
        anchors.fill: parent
        anchors.margins: window.shadowWeight
        radius: window.radius * root.scaleFactor
        color: themeLoader.item ? themeLoader.item.backgroundColor : "transparent"

        Behavior on color { ColorAnimation { duration: 300 } }

        layer.enabled: true
        layer.samples: 6
        layer.effect: DropShadowEffect {
            color: window.sysSkinType === 1 ? "#a0ffffff" : "#5023252B"
            horizontalOffset: 0
            verticalOffset: 1
            spread: 0.1
            radius: 5
        }

        WindowTitleBar {
            id: titleBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            theme: themeLoader.item
            scaleFactor: root.scaleFactor
        }

        PromptPopup {
            scaleFactor: root.scaleFactor
        }
    }
}
