import "qrc:/Controls"
import "qrc:/Mouse/Setting/Controls"
import QtQuick 2.15
import "TravelLength.js" as TravelLength

// The travel panel below the on-screen keyboard: the live key level and the
// way to calibration on the left; on the right the trigger travel, RT mode,
// the bottom dead zone, the rapid-trigger sensitivities and, in the
// internet-bar edition, the global presets. It shows the travel page
// manager's values and calls its operations; the manager decides what
// reaches the keyboard. Outside the internet-bar edition the dead zone and
// the sensitivities are set as levels of the keyboard's physical travel.
// Only the user's own toggle, drag or step sends a value: what the manager
// shows is never handed back to it. A value the keys shown differ in shows
// as mixed until the user sets it; before the keys are read no control
// takes one.
Column {
    id: panel
    objectName: "travelDistancePanel"

    property var manager: null
    property bool internetBar: false
    property int pageIndex: 5
    readonly property real s: Skin.scale
    readonly property var presetColors: ["#F8A7A7", "#FFC369", "#84EDCD", "#97B9FF"]
    readonly property bool rtOn: manager ? manager.conRTriggerSwitch : false
    readonly property bool rtKnown: known("CRTSwitch")
    readonly property bool symmetric: manager ? manager.symmetric : true

    // A travel dragged on either travel slider, -1 while none is.
    property real draggedTravel: -1
    readonly property real travelShown: draggedTravel >= 0 ? draggedTravel : (manager ? manager.travel / 100 : 0.3)
    readonly property bool travelKnown: known("TTravel") || draggedTravel >= 0
    // A sensitivity slider is dragged: in symmetric mode the other shows
    // the value too.
    property bool sensitivityDragged: false
    // A sensitivity sent as this stays on each key as the key holds it.
    readonly property int asEachKeyHolds: -1

    // The positions of the level sliders.
    readonly property int lowestLevel: manager && manager.limitingTriggerSwitch ? 1 : 7
    property int pressLevel: 7
    property int releaseLevel: 7
    property int deadZoneLevel: 0

    readonly property bool initialTriggerWarning: travelKnown && travelShown < 0.15
    readonly property bool sensitivityWarning: !internetBar && rtOn && rtKnown
                                               && ((known("PSensitivity") && lengthMm(pressLevel) < 0.096)
                                                   || (known("RSensitivity") && lengthMm(releaseLevel) < 0.096))

    signal calibrationBtnClicked()

    // A record field ("TTravel", "CRTSwitch", ...) all keys shown hold alike.
    function known(field) {
        return manager !== null && manager.unknownFields.indexOf(field) < 0
    }

    // Keys that differ take the value the user sets; unread keys take none.
    function takesInput(field) {
        return known(field) || (manager !== null && manager.keysRead)
    }

    // The keyboard's physical travel, read where it is needed, so no level
    // is ever taken against the travel of a manager before.
    function travelOfManager() {
        return manager ? manager.physicalTravel : 0
    }

    function lengthMm(level) {
        return TravelLength.lengthOfLevel(level, travelOfManager()) / 100
    }

    function sentLength(level) {
        return Math.round(TravelLength.lengthOfLevel(level, travelOfManager()))
    }

    function levelText(level) {
        return level + " (≈" + lengthMm(level).toFixed(2) + "mm)"
    }

    // Reads the lower limit itself: it may be asked before the binding of
    // lowestLevel followed the manager.
    function sensitivityLevel(length) {
        var lowest = manager && manager.limitingTriggerSwitch ? 1 : 7
        return Math.max(lowest, Math.min(100, TravelLength.levelOfLength(length, travelOfManager())))
    }

    function syncLevels() {
        if (!manager)
            return
        pressLevel = sensitivityLevel(manager.actuationSensitivity)
        releaseLevel = sensitivityLevel(manager.resetSensitivity)
        deadZoneLevel = Math.min(50, TravelLength.levelOfLength(manager.deadZone, travelOfManager()))
    }

    // Whether a sensitivity goes to the keys: one they hold alike, or one
    // the user set; moved names the slider set ("press" or "release"),
    // which in symmetric mode sets both.
    function sensitivitySet(field, side, moved) {
        return known(field) || moved === side || (moved !== undefined && symmetric)
    }

    // Both sensitivities as the two level sliders show them; one the keys
    // differ in that the user did not set stays as each key holds it.
    function setSensitivity(moved) {
        var press = sensitivitySet("PSensitivity", "press", moved) ? sentLength(pressLevel) : asEachKeyHolds
        var release = sensitivitySet("RSensitivity", "release", moved) ? sentLength(releaseLevel) : asEachKeyHolds
        manager.setSensitivityForSlider(press, release)
        manager.setSensitivity(press, release)
    }

    function setDeadsitivity() {
        manager.setDeadZone(sentLength(deadZoneLevel))
    }

    // In symmetric mode the other slider moves with the one moved.
    function movePress(level) {
        pressLevel = Math.max(lowestLevel, Math.min(100, level))
        if (symmetric)
            releaseLevel = pressLevel
    }

    function moveRelease(level) {
        releaseLevel = Math.max(lowestLevel, Math.min(100, level))
        if (symmetric)
            pressLevel = releaseLevel
    }

    function commitTravel(value) {
        manager.setTriggerTravel(Math.round(value * 100))
        draggedTravel = -1
    }

    // The user's switch for small values: sensitivities below the new
    // lower limit rise to it.
    function limitChanged(on) {
        manager.limitingTriggerSwitch = on
        manager.setLimitingSwitch(on)
        syncLevels()
        setSensitivity()
    }

    // Internet-bar sensitivities: the buttons set both to one value.
    function stepBothSensitivities(value, direction) {
        var next = Math.max(0.1, Math.min(3.3, value + direction * 0.1))
        var length = Math.round(next * 100)
        manager.setSensitivity(length, length)
    }

    spacing: 12 * s

    onManagerChanged: syncLevels()
    Component.onCompleted: syncLevels()

    Connections {
        target: panel.manager
        function onActuationSensitivityChanged() { panel.syncLevels() }
        function onResetSensitivityChanged() { panel.syncLevels() }
        function onDeadZoneChanged() { panel.syncLevels() }
        function onPhysicalTravelChanged() { panel.syncLevels() }
        function onLimitingTriggerSwitchChanged() { panel.syncLevels() }
    }

    Column {
        width: parent.width
        spacing: 4 * panel.s

        Repeater {
            model: [
                { "name": "initialTriggerWarning", "shown": panel.initialTriggerWarning,
                  "text": qsTr("When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.") },
                { "name": "sensitivityWarning", "shown": panel.sensitivityWarning,
                  "text": qsTr("When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.") }
            ]

            Text {
                objectName: modelData.name
                visible: modelData.shown
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: modelData.text
                color: Skin.current.funcColor4
                font.family: Skin.medium
                font.pixelSize: 12 * panel.s
            }
        }
    }

    Row {
        width: parent.width
        spacing: 16 * panel.s

        Rectangle {
            objectName: "keyLevelCard"
            width: 260 * panel.s
            height: Math.max(settings.height, gauge.y + gauge.height + 8 * panel.s)
            radius: 12 * panel.s
            color: Skin.current.color7

            Rectangle {
                id: calibrationButton
                objectName: "openCalibrationButton"
                x: 20 * panel.s
                y: 14 * panel.s
                width: parent.width - 40 * panel.s
                height: 34 * panel.s
                radius: height / 2
                color: calibrationArea.pressed ? Skin.current.themeOneColor : Skin.current.auxiliaryColor

                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: qsTr("Calibration")
                    color: Skin.current.universalWhite
                    font.family: Skin.medium
                    font.pixelSize: 14 * panel.s
                }

                MouseArea {
                    id: calibrationArea
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onReleased: panel.calibrationBtnClicked()
                }
            }

            KeyLevelGauge {
                id: gauge
                anchors.top: calibrationButton.bottom
                anchors.topMargin: 10 * panel.s
                anchors.horizontalCenter: parent.horizontalCenter
                value: panel.manager ? panel.manager.pressKeyLevel : 0
                physicalTravel: panel.travelOfManager()
                tTravel: panel.manager ? panel.manager.ttTravel : 0
            }
        }

        Column {
            id: settings
            width: parent.width - 260 * panel.s - parent.spacing
            spacing: 12 * panel.s

            Row {
                width: parent.width
                spacing: 12 * panel.s

                Rectangle {
                    id: travelCard
                    objectName: "travelCard"
                    width: (parent.width - parent.spacing) * 0.68
                    height: 104 * panel.s
                    radius: 12 * panel.s
                    color: Skin.current.color7

                    Row {
                        x: 20 * panel.s
                        y: 14 * panel.s
                        width: parent.width - 40 * panel.s
                        spacing: 24 * panel.s

                        Column {
                            width: (parent.width - parent.spacing) * 0.6
                            spacing: 2 * panel.s

                            Text {
                                textFormat: Text.PlainText
                                text: qsTr("Set trigger stroke")
                                color: Skin.current.color1
                                font.family: Skin.bold
                                font.pixelSize: 14 * panel.s
                            }

                            CustomMTSlider {
                                objectName: "travelSlider"
                                width: parent.width
                                from: panel.manager ? panel.manager.minimumSensitivity / 10 : 0.05
                                to: panel.manager ? panel.manager.maximumSensitivity / 100 : 3.3
                                value: panel.travelShown
                                known: panel.travelKnown
                                enabled: panel.takesInput("TTravel")
                                internetBar: panel.internetBar
                                onDragged: panel.draggedTravel = value
                                onCommitted: panel.commitTravel(value)
                            }
                        }

                        Column {
                            width: (parent.width - parent.spacing) * 0.4
                            spacing: 2 * panel.s

                            Text {
                                textFormat: Text.PlainText
                                text: qsTr("Initial trigger stroke")
                                color: Skin.current.color1
                                font.family: Skin.bold
                                font.pixelSize: 14 * panel.s
                            }

                            DeadZoneSlider {
                                objectName: "initialTriggerSlider"
                                width: parent.width
                                from: panel.internetBar ? 0.1 : 0.05
                                value: panel.travelShown
                                known: panel.travelKnown
                                enabled: panel.takesInput("TTravel")
                                internetBar: panel.internetBar
                                onDragged: panel.draggedTravel = value
                                onCommitted: panel.commitTravel(value)
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "rtModeCard"
                    width: (parent.width - parent.spacing) * 0.32
                    height: travelCard.height
                    radius: 12 * panel.s
                    color: Skin.current.color7

                    Column {
                        x: 20 * panel.s
                        y: 14 * panel.s
                        width: parent.width - 40 * panel.s
                        spacing: 8 * panel.s

                        Item {
                            width: parent.width
                            height: rtTitle.height

                            Text {
                                id: rtTitle
                                textFormat: Text.PlainText
                                text: qsTr("RT mode")
                                color: Skin.current.color1
                                font.family: Skin.bold
                                font.pixelSize: 14 * panel.s
                            }

                            ToggleSwitch {
                                objectName: "rtModeSwitch"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                on: panel.rtOn
                                mixed: !panel.rtKnown
                                enabled: panel.takesInput("CRTSwitch")
                                onSwitched: panel.manager.setCRTSwitch(wanted)
                            }
                        }

                        Text {
                            objectName: "rtModeNote"
                            width: parent.width
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            text: qsTr("Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key")
                            color: Skin.current.color5
                            font.family: Skin.regular
                            font.pixelSize: 12 * panel.s
                        }
                    }
                }
            }

            Row {
                id: rtArea
                width: parent.width
                spacing: 12 * panel.s

                Item {
                    id: rtSettings
                    width: parent.width - (panel.internetBar ? presetCard.width + parent.spacing : 0)
                    height: sensitivityCard.height

                    Rectangle {
                        id: deadZoneCard
                        objectName: "deadZoneCard"
                        width: 270 * panel.s
                        height: sensitivityCard.height
                        radius: 12 * panel.s
                        color: Skin.current.color7

                        Column {
                            x: 16 * panel.s
                            y: 14 * panel.s
                            width: 130 * panel.s
                            spacing: 4 * panel.s

                            Text {
                                width: parent.width
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: qsTr("Bottom dead zone")
                                color: Skin.current.color1
                                font.family: Skin.bold
                                font.pixelSize: 14 * panel.s
                            }

                            Text {
                                objectName: "deadZoneNote"
                                width: parent.width
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: qsTr("Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.")
                                color: Skin.current.color5
                                font.family: Skin.regular
                                font.pixelSize: 10 * panel.s
                            }
                        }

                        CustomSensitivitySlider1 {
                            objectName: "deadZoneLevelSlider"
                            visible: !panel.internetBar
                            x: 150 * panel.s
                            y: 10 * panel.s
                            width: parent.width - x - 6 * panel.s
                            height: parent.height - 20 * panel.s
                            value: panel.deadZoneLevel
                            known: panel.known("DeadZone")
                            enabled: panel.takesInput("DeadZone")
                            valueText: panel.levelText(shownValue)
                            onDragged: panel.deadZoneLevel = value
                            onReleased: panel.setDeadsitivity()
                            onStepped: {
                                panel.deadZoneLevel = Math.max(0, Math.min(50, panel.deadZoneLevel + direction))
                                panel.setDeadsitivity()
                            }
                        }

                        CustomDeadZoneSlider {
                            objectName: "deadZoneSlider"
                            visible: panel.internetBar
                            x: 150 * panel.s
                            y: 10 * panel.s
                            width: parent.width - x - 6 * panel.s
                            height: parent.height - 20 * panel.s
                            value: panel.manager ? panel.manager.deadZone / 100 : 0
                            known: panel.known("DeadZone")
                            enabled: panel.takesInput("DeadZone")
                            onReleased: panel.manager.setDeadZone(Math.round(value * 100))
                            onStepped: {
                                var next = Math.max(0, Math.min(0.69, value + direction * 0.01))
                                panel.manager.setDeadZone(Math.round(next * 100))
                            }
                        }
                    }

                    Rectangle {
                        id: sensitivityCard
                        objectName: "sensitivityCard"
                        x: deadZoneCard.width + rtArea.spacing
                        width: parent.width - x
                        height: sensitivityColumn.height + 28 * panel.s
                        radius: 12 * panel.s
                        color: Skin.current.color7

                        Column {
                            id: sensitivityColumn
                            x: 20 * panel.s
                            y: 14 * panel.s
                            width: parent.width - 40 * panel.s
                            spacing: 4 * panel.s

                            Row {
                                width: parent.width
                                // Room for the symmetric button between the two.
                                spacing: symmetricButton.width + 24 * panel.s

                                Repeater {
                                    model: [
                                        { "title": qsTr("RT trigger sensitivity"), "press": true,
                                          "tip": qsTr("Keys actuate at set sensitivity and can be re-actuated at reset points.") },
                                        { "title": qsTr("RT reset sensitivity"), "press": false,
                                          "tip": qsTr("Reset the key at the set sensitivity.") }
                                    ]

                                    Column {
                                        readonly property string field: modelData.press ? "PSensitivity" : "RSensitivity"
                                        readonly property string side: modelData.press ? "press" : "release"
                                        readonly property bool shown: panel.known(field)
                                                                     || (panel.symmetric && panel.sensitivityDragged)
                                        width: (parent.width - parent.spacing) / 2
                                        spacing: 2 * panel.s

                                        Text {
                                            textFormat: Text.PlainText
                                            text: modelData.title
                                            color: Skin.current.color1
                                            font.family: Skin.bold
                                            font.pixelSize: 14 * panel.s

                                            MouseArea {
                                                id: titleHover
                                                anchors.fill: parent
                                                hoverEnabled: true
                                            }

                                            HoverToolTip {
                                                shown: titleHover.containsMouse
                                                text: modelData.tip
                                            }
                                        }

                                        CustomSensitivitySlider1_New {
                                            objectName: modelData.press ? "pressLevelSlider" : "releaseLevelSlider"
                                            visible: !panel.internetBar
                                            width: parent.width
                                            lowestLevel: panel.lowestLevel
                                            value: modelData.press ? panel.pressLevel : panel.releaseLevel
                                            known: parent.shown
                                            enabled: panel.takesInput(parent.field)
                                            valueText: panel.levelText(shownValue)
                                            function move(level) {
                                                if (modelData.press)
                                                    panel.movePress(level)
                                                else
                                                    panel.moveRelease(level)
                                            }
                                            onDragged: {
                                                panel.sensitivityDragged = true
                                                move(value)
                                            }
                                            onReleased: {
                                                panel.sensitivityDragged = false
                                                panel.setSensitivity(parent.side)
                                            }
                                            onStepped: {
                                                move(value + direction)
                                                panel.setSensitivity(parent.side)
                                            }
                                        }

                                        CustomTriggerSensitivitySlider {
                                            id: cafeSlider
                                            objectName: modelData.press ? "pressSlider" : "releaseSlider"
                                            visible: panel.internetBar
                                            width: parent.width
                                            value: panel.manager ? (modelData.press ? panel.manager.actuationSensitivity
                                                                                    : panel.manager.resetSensitivity) / 100
                                                                 : 0.1
                                            known: parent.shown
                                            enabled: panel.takesInput(parent.field)
                                            onDragged: {
                                                panel.sensitivityDragged = true
                                                if (!panel.symmetric)
                                                    return
                                                panel.manager.actuationSensitivity = Math.round(value * 100)
                                                panel.manager.resetSensitivity = Math.round(value * 100)
                                            }
                                            onReleased: {
                                                panel.sensitivityDragged = false
                                                var otherField = modelData.press ? "RSensitivity" : "PSensitivity"
                                                var other = (modelData.press ? panel.manager.resetSensitivity
                                                                             : panel.manager.actuationSensitivity)
                                                var mine = Math.round(value * 100)
                                                if (panel.symmetric)
                                                    other = mine
                                                else if (!panel.known(otherField))
                                                    other = panel.asEachKeyHolds
                                                if (modelData.press)
                                                    panel.manager.setSensitivity(mine, other)
                                                else
                                                    panel.manager.setSensitivity(other, mine)
                                            }
                                            onStepped: panel.stepBothSensitivities(cafeSlider.value, direction)
                                        }
                                    }
                                }
                            }

                            Item {
                                visible: !panel.internetBar
                                width: parent.width
                                height: 24 * panel.s

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - limitSwitch.width - 12 * panel.s
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: qsTr("Allows RT sensitivity and trigger distance of less than 0.1mm")
                                    color: Skin.current.color5
                                    font.family: Skin.regular
                                    font.pixelSize: 12 * panel.s
                                }

                                ToggleSwitch {
                                    id: limitSwitch
                                    objectName: "smallValuesSwitch"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    on: panel.manager ? panel.manager.limitingTriggerSwitch : false
                                    enabled: panel.manager !== null && panel.manager.keysRead
                                    onSwitched: panel.limitChanged(wanted)
                                }
                            }
                        }

                        // Between the two sensitivity sliders: one press and
                        // release, or each its own.
                        Rectangle {
                            id: symmetricButton
                            objectName: "symmetricButton"
                            readonly property bool usable: !panel.internetBar
                                                           || (panel.manager !== null && panel.manager.globalRTConfigID === 3)
                            x: (parent.width - width) / 2
                            y: sensitivityColumn.y + 33 * panel.s
                            width: 44 * panel.s
                            height: 22 * panel.s
                            radius: height / 2
                            enabled: usable
                            opacity: usable ? 1 : 0.4
                            color: panel.symmetric ? Skin.current.auxiliaryColor : Skin.current.color6

                            Row {
                                anchors.centerIn: parent
                                spacing: panel.symmetric ? 0 : 6 * panel.s

                                Repeater {
                                    model: 2

                                    Rectangle {
                                        width: 12 * panel.s
                                        height: 4 * panel.s
                                        radius: height / 2
                                        color: panel.symmetric ? Skin.current.universalWhite : Skin.current.color5
                                    }
                                }
                            }

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: panel.manager.symmetric = !panel.manager.symmetric
                            }
                        }
                    }

                    // With RT mode off nothing here takes the mouse; keys
                    // that differ in it, some on, keep it open.
                    Rectangle {
                        objectName: "rtSettingsCover"
                        anchors.fill: parent
                        visible: panel.rtKnown && !panel.rtOn
                        radius: 12 * panel.s
                        color: Skin.current.backgroundColor
                        opacity: 0.6

                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                        }
                    }
                }

                Rectangle {
                    id: presetCard
                    objectName: "presetCard"
                    visible: panel.internetBar
                    width: 220 * panel.s
                    height: rtSettings.height
                    radius: 12 * panel.s
                    color: Skin.current.color7

                    Column {
                        x: 16 * panel.s
                        y: 14 * panel.s
                        width: parent.width - 32 * panel.s
                        spacing: 10 * panel.s

                        Text {
                            textFormat: Text.PlainText
                            text: qsTr("RT toggle key")
                            color: Skin.current.color1
                            font.family: Skin.bold
                            font.pixelSize: 14 * panel.s
                        }

                        Grid {
                            width: parent.width
                            columns: 2
                            spacing: 8 * panel.s

                            Repeater {
                                model: 4

                                Rectangle {
                                    id: preset
                                    objectName: "presetButton" + index
                                    readonly property bool checked: panel.manager !== null
                                                                    && panel.manager.globalRTConfigID === index
                                    readonly property int sensitivity: panel.manager ? [panel.manager.globalRT0, panel.manager.globalRT1,
                                                                                        panel.manager.globalRT2, 0][index] : 0
                                    width: (parent.width - parent.spacing) / 2
                                    height: 30 * panel.s
                                    radius: height / 2
                                    color: checked ? panel.presetColors[index] : Skin.current.color6

                                    Text {
                                        objectName: "presetLabel"
                                        anchors.centerIn: parent
                                        textFormat: Text.PlainText
                                        text: index === 3 ? qsTr("Customize") : "≈" + (preset.sensitivity / 100).toFixed(1) + "mm"
                                        color: preset.checked ? "#FFFFFF" : Skin.current.color2
                                        font.family: Skin.medium
                                        font.pixelSize: 12 * panel.s
                                    }

                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            panel.manager.globalRTConfigID = index
                                            panel.manager.writeGlobalRTConfigID(index)
                                            if (index < 3)
                                                panel.manager.symmetric = true
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
