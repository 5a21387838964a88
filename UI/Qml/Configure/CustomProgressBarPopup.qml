import "qrc:/Controls"
import QtQuick 2.15

// The progress of a whole-profile transfer. Its line names the direction of
// a cloud transfer; a failure while it shows turns the line into the reason,
// in red, with a close button, until the user closes it.
ProgressDialog {
    id: dialog

    property bool errorState: false
    // Off while the reads are not a profile transfer (a macro export).
    property bool cloudTransfer: true

    signal closeAction()

    closable: errorState
    transferMessage: cloudTransfer || errorState
    message: errorState ? qsTranslate("ConfigureManager", configure_Manager.error)
                        : configure_Manager.isReadyToRead
                          ? qsTr("Uploading the current configuration file of the current product")
                          : qsTr("Downloading the current configuration file of the current product")
    messageColor: errorState ? Skin.current.red0 : Skin.current.color3
    onOpened: errorState = false
    onCloseClicked: {
        errorState = false
        closeAction()
    }

    Connections {
        target: configure_Manager
        function onErrorOccur() {
            if (dialog.visible)
                dialog.errorState = true
        }
    }
}
