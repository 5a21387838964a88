import "qrc:/Controls"
import "qrc:/Mouse/Setting/Controls"
import QtQuick 2.15

// The calibration panel that takes the travel panel's place: the way back,
// the switch calibration (start, press every key fully, save) and adaptive
// calibration.
Row {
    id: panel
    objectName: "calibrationPanel"

    property var manager: null
    readonly property real s: Skin.scale
    readonly property bool calibrating: manager ? manager.isCalibration : false
    readonly property real cardHeight: 230 * s

    signal returnClicked()

    function piece(text, colour) {
        return "<font color=\"" + colour + "\">" + text + "</font>"
    }

    spacing: 16 * s

    Rectangle {
        objectName: "calibrationReturnCard"
        width: 260 * panel.s
        height: panel.cardHeight
        radius: 12 * panel.s
        color: Skin.current.color7

        Rectangle {
            id: returnButton
            objectName: "returnTravelButton"
            x: 20 * panel.s
            y: 20 * panel.s
            width: parent.width - 40 * panel.s
            height: 34 * panel.s
            radius: height / 2
            color: returnArea.pressed ? Skin.current.themeOneColor9 : Skin.current.color6

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTr("Return Travel Distance")
                color: Skin.current.color2
                font.family: Skin.medium
                font.pixelSize: 14 * panel.s
            }

            MouseArea {
                id: returnArea
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: panel.returnClicked()
            }
        }

        Image {
            id: picture
            anchors.top: returnButton.bottom
            anchors.topMargin: 16 * panel.s
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120 * panel.s
            height: 90 * panel.s
            fillMode: Image.PreserveAspectFit
            source: Skin.current.calibration_image
            sourceSize: Qt.size(width, height)
        }

        Text {
            anchors.top: picture.bottom
            anchors.topMargin: 10 * panel.s
            x: 20 * panel.s
            width: parent.width - 40 * panel.s
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("Press the key from all sides for more accurate calibration.")
            color: Skin.current.color5
            font.family: Skin.regular
            font.pixelSize: 12 * panel.s
        }
    }

    Rectangle {
        objectName: "switchCalibrationCard"
        width: (panel.width - 260 * panel.s - 2 * panel.spacing) * 0.55
        height: panel.cardHeight
        radius: 12 * panel.s
        color: Skin.current.color7

        Column {
            x: 24 * panel.s
            y: 20 * panel.s
            width: parent.width - 48 * panel.s
            spacing: 14 * panel.s

            Text {
                textFormat: Text.PlainText
                text: qsTr("Switch Calibration")
                color: Skin.current.color1
                font.family: Skin.bold
                font.pixelSize: 16 * panel.s
            }

            Text {
                objectName: "calibrationInstruction"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                readonly property string grey: Skin.current.color5
                readonly property string strong: Skin.current.color1
                text: panel.piece(qsTr(" first click the [Start Calibration] button"), strong)
                      + panel.piece(qsTr(" and fully press the keys that need calibration."), grey)
                      + panel.piece(qsTr(" When the key turns"), grey)
                      + panel.piece(qsTr(" green"), "#FF00D897")
                      + panel.piece(qsTr(", it indicates that the key has been"), grey)
                      + panel.piece(qsTr(" successfully calibrated"), "#FF00D897")
                      + panel.piece(qsTr("."), grey)
                      + panel.piece(qsTr("After calibration is complete, click the [Save Calibration] button"), strong)
                      + panel.piece(qsTr("."), grey)
                font.family: Skin.regular
                font.pixelSize: 13 * panel.s
            }

            Rectangle {
                objectName: "startSaveButton"
                width: 180 * panel.s
                height: 36 * panel.s
                radius: height / 2
                color: calibrateArea.pressed ? Skin.current.themeOneColor : Skin.current.auxiliaryColor

                Text {
                    objectName: "startSaveText"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: panel.calibrating ? qsTr("Save calibration") : qsTr("Start calibration")
                    color: Skin.current.universalWhite
                    font.family: Skin.medium
                    font.pixelSize: 14 * panel.s
                }

                MouseArea {
                    id: calibrateArea
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (panel.calibrating)
                            panel.manager.saveCalib()
                        else
                            panel.manager.startCalib()
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "adaptiveCalibrationCard"
        width: (panel.width - 260 * panel.s - 2 * panel.spacing) * 0.45
        height: panel.cardHeight
        radius: 12 * panel.s
        color: Skin.current.color7

        Column {
            x: 24 * panel.s
            y: 20 * panel.s
            width: parent.width - 48 * panel.s
            spacing: 12 * panel.s

            Item {
                width: parent.width
                height: adaptiveTitle.height

                Text {
                    id: adaptiveTitle
                    textFormat: Text.PlainText
                    text: qsTr("Adaptive calibration")
                    color: Skin.current.color1
                    font.family: Skin.bold
                    font.pixelSize: 16 * panel.s
                }

                ToggleSwitch {
                    objectName: "adaptiveCalibrationSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    on: panel.manager ? panel.manager.wasdShake !== 0 : false
                    onSwitched: panel.manager.setWasdShake(wanted ? 1 : 0)
                }
            }

            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTr("Adaptively correct errors based on the usage environment and habits to ensure stability")
                color: Skin.current.color5
                font.family: Skin.regular
                font.pixelSize: 12 * panel.s
            }

            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTr("Turning it off may increase the risk of key chattering and accidental activation.")
                color: Skin.current.funcColor4
                font.family: Skin.regular
                font.pixelSize: 12 * panel.s
            }
        }
    }
}
