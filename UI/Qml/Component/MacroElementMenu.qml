import "qrc:/Controls"
import QtQuick 2.15
import QtQuick.Controls 2.15

// The menu of one element of the recorded content: replace it, put a key,
// a delay or a movement after it, or delete it (with its partner).
SkinMenu {
    id: menu

    property QtObject manager: null
    property int index: -1
    property int elementType: -1

    // A delay or movement is modified in its own fields.
    signal editFieldsRequested(int index)
    // A new delay or movement wants its fields.
    signal insertedForEditing(int index)

    readonly property QtObject elements: manager ? manager.macroModel : null

    function insertAfter(type, pressed) {
        return elements.insertAtIndex(type, "", 0, pressed, 0, 0, 0, index + 1)
    }

    MenuItem {
        objectName: "modify"
        text: qsTr("Modify")
        onTriggered: {
            if (menu.elementType === 0 || menu.elementType === 1)
                menu.manager.recordSingelKeyEvent(menu.index, false)
            else
                menu.editFieldsRequested(menu.index)
        }
    }

    SkinMenu {
        title: qsTr("Add")

        MenuItem {
            objectName: "addKey"
            text: qsTr("Key")
            // An empty press and release, filled by the next key pressed.
            onTriggered: {
                if (menu.insertAfter(0, true) && menu.elements.insertAtIndex(0, "", 0, false, 0, 0, 0, menu.index + 2))
                    menu.manager.recordSingelKeyEvent(menu.index + 1, true)
            }
        }
        MenuItem {
            objectName: "addDelay"
            text: qsTr("Delay")
            onTriggered: {
                if (menu.insertAfter(2, false))
                    menu.insertedForEditing(menu.index + 1)
            }
        }
        MenuItem {
            objectName: "addCoordinate"
            text: qsTr("Coordinate")
            onTriggered: {
                if (menu.insertAfter(3, false))
                    menu.insertedForEditing(menu.index + 1)
            }
        }
    }

    MenuItem {
        objectName: "delete"
        text: qsTr("Delete")
        onTriggered: menu.elements.deleteAtIndex(menu.index)
    }
}
