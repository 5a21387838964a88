import "../../Mouse/Setting"
import QtQuick 2.15

// The receiver's firmware, shown while the keyboard runs through it: the
// online update, its log, and a badge once an update went in.
MsFirmwarePanel {
    id: panel

    property QtObject manager: null

    title: qsTr("Dongle Firmware Update")
    visible: manager ? !manager.isWired : false
    version: !manager ? "" : manager.curDongleTransVersion === ""
                             ? manager.curDongleVersion
                             : manager.curDongleVersion + " - " + manager.curDongleTransVersion
    updatable: manager ? !manager.isWired : false
    updated: device_manager_HL.dongleUpdated
    onUpdateClicked: manager.getRemoteDongleVersion()
    onLogClicked: manager.openDongleUpdateLogPopup()
}
