import QtQuick 2.15

// The result of pairing an office mouse into a device slot of its receiver.
Item {
    id: info

    signal closeAction()

    readonly property string resultText: pairmanager.pairingResult ? qsTr("Pairing successful!")
                                                                   : qsTr("Pairing failed, please try again")

    PairPanel {
        image: pairmanager.pairingResult ? "qrc:/Image/TitleView/pairSuccessful.svg"
                                         : "qrc:/Image/TitleView/pairFailed_YZ.svg"
        title: info.resultText
        buttonText: info.resultText
        onButtonClicked: info.closeAction()
    }
}
