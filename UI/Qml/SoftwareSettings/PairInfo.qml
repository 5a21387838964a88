import QtQuick 2.15

// The last step of pairing a device to its receiver: how to put the device
// into pairing mode, then the result. The button stays disabled until the
// result is known; opened after the pairing ended, it shows that result.
Item {
    id: info

    property bool resultKnown: false

    signal closeAction()

    readonly property string keyboardSteps: qsTr("Make sure the keyboard is switched to 2.4g mode;") + "\n"
        + (pairmanager.fnFourPairing ? qsTr("press and hold FN+4 according to the model")
                                     : qsTr("press and hold FN+R according to the model")) + "\n"
        + qsTr("3 seconds to enter pairing")

    Component.onCompleted: resultKnown = pairmanager.pairState === 0

    Connections {
        target: pairmanager
        function onPairingResultChanged() { info.resultKnown = true }
    }

    PairPanel {
        image: "qrc:/Image/TitleView/pairSuccessful.svg"
        text: pairmanager.deviceType === 1 ? qsTr("Press the 3 mouse buttons [left, middle, right] simultaneously")
                                           : info.keyboardSteps
        buttonText: !info.resultKnown ? qsTr("Pairing..")
                                      : pairmanager.pairingResult ? qsTr("Pairing successful!")
                                                                  : qsTr("Pairing failed, please try again")
        buttonEnabled: info.resultKnown
        onButtonClicked: {
            info.resultKnown = false
            info.closeAction()
        }
    }
}
