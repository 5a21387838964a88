import "../../Mouse/Setting"
import QtQuick 2.15

// The keyboard's own firmware, with its light controller's version after
// it: the online update, its log, and a badge once an update went in.
MsFirmwarePanel {
    id: panel

    property QtObject manager: null

    // A light controller gives its version as one number, the major
    // version in the high byte, as the firmware server writes it offered;
    // other second versions are text already.
    function secondVersion(raw) {
        if (!/^[0-9]+$/.test(raw) || Number(raw) > 0xFFFF)
            return raw
        var number = Number(raw)
        return "V" + (number >> 8).toString(16) + "." + (number & 0xFF).toString(16)
    }

    title: qsTr("Firmware Update")
    version: !manager ? "" : manager.curTransFWVersion === "" ? manager.curFWVersion
                                                            : manager.curFWVersion + " - "
                                                              + secondVersion(manager.curTransFWVersion)
    updated: device_manager_HL.firmwareUpdated
    onUpdateClicked: manager.getRemoteFWVersion()
    onLogClicked: manager.openFirmwareUpdateLogPopup()
}
