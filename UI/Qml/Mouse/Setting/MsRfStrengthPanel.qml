import "../Performance/Controls"
import QtQuick 2.15

// The mouse's radio link: its RF strategy and, where the mouse and its
// receiver offer a choice, the protocol they talk.
PanelCard {
    id: panel

    property QtObject manager: null

    title: qsTr("RF strategy")
    note: qsTr("Maximum RF keeps the link steady in a crowded radio environment at some cost in battery life.")

    RfStrategyControl {
        manager: panel.manager
    }

    GeneralProtocalSettings {
        manager: panel.manager
        visible: panel.manager ? panel.manager.visiblePackageType : false
    }
}
