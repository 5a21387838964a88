import "../../Mouse/Setting"
import QtQuick 2.15

// The keyboard's own firmware, with its light controller's version after
// it: the online update, its log, and a badge once an update went in.
MsFirmwarePanel {
    id: panel

    property QtObject manager: null

    title: qsTr("Firmware Update")
    version: !manager ? "" : manager.curTransFWVersion === "" ? manager.curFWVersion
                                                            : manager.curFWVersion + " - " + manager.curTransFWVersion
    updated: device_manager_HL.firmwareUpdated
    onUpdateClicked: manager.getRemoteFWVersion()
    onLogClicked: manager.openFirmwareUpdateLogPopup()
}
