import "qrc:/Controls"
import "LightingColor.js" as LightingColor
import QtQuick 2.15

// The colour of the edited light: a saturation/brightness palette with a
// hue bar, the red, green and blue values, the current colour and eight
// presets. It serves the main modes ("plain"), the side lights ("side") and
// the indicator light ("indicator"); each change is written at once.
Item {
    id: panel

    property var manager: null
    property string panelMode: "plain"
    readonly property real s: Skin.scale
    readonly property var m: manager
    readonly property bool rainbowMode: m !== null && m.configType === 3 && m.type === 2 && m.gradientType === 1
                                        && m.lightModeName === "Rainbow"
    readonly property bool gradient: m !== null && m.type === 2 && m.gradientType !== 1
    readonly property bool rainbowShown: showsRainbow(m)
    readonly property var presets: ["#FF0000", "#FF8A00", "#FFF500", "#00FF0A", "#00F0FF", "#0094FF", "#000AFF",
                                    "#FA00FF"]
    readonly property bool masked: m !== null && !rainbowMode
                                   && ((m.type === 1 && !m.hasChangeableColor)
                                       || (m.type === 2 && m.gradientType === 1
                                           && m.index < m.countOfNonDeletableElements))
    property real hue: 0
    property real saturation: 0
    property real brightness: 1

    // The height the panel may take, 0 for as much as it needs: the palette
    // gives up what the rest does not leave it.
    property real room: 0
    readonly property real paletteHeight: {
        var full = 120 * s
        if (room <= 0)
            return full
        return Math.max(48 * s, Math.min(full, room - hueBar.height - picker.spacing))
    }

    // The palette's colour, offered when it differs from the one shown.
    function pick() {
        var colour = paletteColour()
        if (colour !== m.latestColor.toUpperCase())
            m.setLatestColor(colour)
    }

    function rainbowStep() {
        if (!rainbowMode)
            return
        m.setColorType(1)
        m.setMonochromeColor(m.latestColor)
    }

    // Writes latestColor where the edited light takes it. The fields show
    // the indicator's light until a tab switched to (a reload puts the page
    // on its first) shows its own: an edit committed meanwhile is the
    // indicator's.
    function apply() {
        if (panelMode === "indicator" || m.type === 0) {
            m.setMonochromeColor(m.latestColor)
            LightingColor.save(m, "indicator")
        }
        if (m.type === 3) {
            m.setColorType(1)
            m.setMonochromeColor(m.latestColor)
            m.saveSideLightMode()
        }
        if (m.type === 1) {
            m.setColorType(1)
            m.setMonochromeColor(m.latestColor)
            LightingColor.save(m, panelMode)
        } else if (rainbowMode) {
            m.saveLightMode()
        } else if (m.type === 2 && m.gradientType === 1) {
            m.setLightingMatrix()
        } else if (m.type === 2) {
            if (m.endColorSet)
                m.setEndColor(m.latestColor)
            else
                m.setStartColor(m.latestColor)
            LightingColor.save(m, panelMode === "side" ? "side" : "plain")
        }
    }

    function choosePreset(k) {
        if (m.type === 1 && k === 0) {
            m.setColorType(0)
            if (LightingColor.save(m, panelMode === "side" ? "side" : "plain"))
                m.setLatestColor("Rainbow")
            return
        }
        if (rainbowMode && k === 0) {
            m.setColorType(0)
            m.setLatestColor("Rainbow")
        } else if (rainbowMode) {
            m.setColorType(1)
            m.setMonochromeColor(presets[k])
            m.setLatestColor(presets[k])
        } else {
            m.setLatestColor(presets[k])
        }
        apply()
    }

    function paletteColour() {
        var hsl = LightingColor.hsvToHsl(hue, saturation, brightness)
        return Qt.hsla(hsl.h, hsl.s, hsl.l, 1).toString().toUpperCase()
    }

    // Handlers of a new colour ask the manager: rainbowShown may not have
    // followed it yet.
    function showsRainbow(manager) { return manager !== null && manager.latestColor === "Rainbow" }

    function channelText(k) {
        return !m || showsRainbow(m) ? "" : String(LightingColor.channelsOf(m.latestColor)[k])
    }

    // The fields and the palette show the edited light's colour. "Rainbow"
    // is no one colour: they show none, as the panel starts, and nothing of
    // the light shown before (the tabs share the panel). The palette keeps
    // its hue and handle where they already give the colour, so a drag
    // through grey or black does not throw them back to red.
    function showChannels() {
        if (!m)
            return
        for (var k = 0; k < 3; ++k) {
            // Closed first: the typing it ends is sent, not taken as
            // overtaken by the colour shown.
            if (channels.itemAt(k)) {
                channels.itemAt(k).open(!showsRainbow(m))
                channels.itemAt(k).shown = channelText(k)
            }
        }
        if (showsRainbow(m)) {
            hue = 0
            saturation = 0
            brightness = 1
            return
        }
        var values = LightingColor.channelsOf(m.latestColor)
        var colour = LightingColor.hexOf(values[0], values[1], values[2]).toUpperCase()
        if (colour === paletteColour())
            return
        var hsv = LightingColor.hsvOf(values[0], values[1], values[2])
        if (hsv.s > 0)
            hue = hsv.h
        saturation = hsv.s
        brightness = hsv.v
    }

    implicitWidth: content.width
    implicitHeight: content.height

    Component.onCompleted: showChannels()
    // The page may give its manager once the colour is already read.
    onMChanged: showChannels()

    Connections {
        target: panel.m
        function onLatestColorChanged() { panel.showChannels() }
    }

    // The palette and the hue bar beside the values, the current colour and
    // the presets, so that the panel is as low as its card allows.
    Row {
        id: content
        spacing: 24 * panel.s

        Column {
            id: picker
            width: 240 * panel.s
            spacing: 12 * panel.s

            Rectangle {
                id: palette
                objectName: "colourPalette"
                width: parent.width
                height: panel.paletteHeight
                radius: 8 * panel.s
                color: Qt.hsva(panel.hue, 1, 1, 1)

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#FFFFFFFF" }
                        GradientStop { position: 1; color: "#00FFFFFF" }
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#00000000" }
                        GradientStop { position: 1; color: "#FF000000" }
                    }
                }

                // A white ring edged in a dark one: at a corner or an edge
                // of the palette most of it stands on the card, as the hue
                // bar's handle does at its ends, and a white ring alone
                // would vanish there, and on the palette's white.
                Rectangle {
                    objectName: "paletteHandle"
                    width: 16 * panel.s
                    height: width
                    radius: width / 2
                    x: panel.saturation * palette.width - width / 2
                    y: (1 - panel.brightness) * palette.height - height / 2
                    color: "transparent"
                    border.width: 2 * panel.s
                    border.color: "#99000000"

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: parent.border.width
                        radius: width / 2
                        color: "transparent"
                        border.width: 2 * panel.s
                        border.color: "#FFFFFF"
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    function follow(mouse) {
                        panel.saturation = Math.max(0, Math.min(1, mouse.x / width))
                        panel.brightness = 1 - Math.max(0, Math.min(1, mouse.y / height))
                        panel.pick()
                    }
                    onPressed: follow(mouse)
                    onPositionChanged: follow(mouse)
                    onReleased: {
                        panel.rainbowStep()
                        panel.apply()
                    }
                }
            }

            Rectangle {
                id: hueBar
                objectName: "hueBar"
                width: parent.width
                height: 12 * panel.s
                radius: height / 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0 / 6; color: "#FF0000" }
                    GradientStop { position: 1 / 6; color: "#FFFF00" }
                    GradientStop { position: 2 / 6; color: "#00FF00" }
                    GradientStop { position: 3 / 6; color: "#00FFFF" }
                    GradientStop { position: 4 / 6; color: "#0000FF" }
                    GradientStop { position: 5 / 6; color: "#FF00FF" }
                    GradientStop { position: 6 / 6; color: "#FF0000" }
                }

                Rectangle {
                    objectName: "hueHandle"
                    width: 16 * panel.s
                    height: width
                    radius: width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    x: panel.hue * hueBar.width - width / 2
                    color: "#FFFFFF"
                    border.width: 3 * panel.s
                    border.color: Skin.current.auxiliaryColor
                }

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6 * panel.s
                    function follow(mouse) {
                        panel.hue = Math.max(0, Math.min(1, (mouse.x - 6 * panel.s) / hueBar.width))
                        panel.pick()
                    }
                    onPressed: follow(mouse)
                    onPositionChanged: follow(mouse)
                    onReleased: {
                        panel.rainbowStep()
                        panel.apply()
                    }
                }
            }
        }

        Column {
            anchors.verticalCenter: picker.verticalCenter
            spacing: 12 * panel.s

            Row {
                spacing: 10 * panel.s

                Repeater {
                    id: channels
                    model: ["R", "G", "B"]
                    // Made after the panel completes when a loader makes the
                    // page between frames.
                    onItemAdded: {
                        item.shown = panel.channelText(index)
                        item.open(!panel.showsRainbow(panel.m))
                    }

                    Row {
                        property alias shown: typed.shown
                        readonly property string value: field.text

                        // Set, not bound: a field closed while the user types
                        // in it ends the typing, whose send changes the
                        // colour that closed it.
                        function open(typable) { field.enabled = typable }
                        spacing: 4 * panel.s

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: modelData
                            color: Skin.current.color2
                            font.family: Skin.medium
                            font.pixelSize: 13 * panel.s
                        }

                        SkinTextField {
                            id: field
                            objectName: "channel" + modelData
                            width: 56 * panel.s
                            font.pixelSize: 13 * panel.s
                            validator: IntValidator { bottom: 0; top: 255 }

                            TypedText {
                                id: typed
                                textField: field
                                onCommitted: {
                                    var values = []
                                    for (var i = 0; i < 3; ++i)
                                        values.push(parseInt(channels.itemAt(i).value) || 0)
                                    panel.m.setLatestColor(LightingColor.hexOf(values[0], values[1], values[2]))
                                    panel.rainbowStep()
                                    panel.apply()
                                }
                            }
                        }
                    }
                }
            }

            Row {
                spacing: 12 * panel.s

                Rectangle {
                    id: swatch
                    objectName: "currentSwatch"
                    width: 36 * panel.s
                    height: width
                    radius: 8 * panel.s
                    border.width: 1
                    border.color: Skin.current.color6
                    color: panel.rainbowShown || !panel.m || panel.m.latestColor === "" ? "transparent"
                                                                                       : panel.m.latestColor
                    gradient: panel.gradient ? gradientFill : null

                    Gradient {
                        id: gradientFill
                        orientation: panel.m && panel.m.gradientType === 2 ? Gradient.Vertical : Gradient.Horizontal
                        GradientStop { position: 0; color: panel.m ? panel.m.startColor : "transparent" }
                        GradientStop { position: 1; color: panel.m ? panel.m.endColor : "transparent" }
                    }
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        textFormat: Text.PlainText
                        text: qsTr("Current")
                        color: Skin.current.color5
                        font.family: Skin.medium
                        font.pixelSize: 12 * panel.s
                    }

                    Text {
                        objectName: "currentColourText"
                        textFormat: Text.PlainText
                        text: !panel.m ? "" : panel.rainbowShown ? qsTr("Rainbow") : panel.m.latestColor.toUpperCase()
                        color: Skin.current.color1
                        font.family: Skin.bold
                        font.pixelSize: 14 * panel.s
                    }
                }

                // The two ends of a gradient; the end stays a colour wheel
                // until it is chosen.
                Repeater {
                    model: panel.gradient ? ["start", "end"] : []

                    Rectangle {
                        objectName: modelData + "ColourButton"
                        readonly property bool end: modelData === "end"
                        readonly property bool chosen: panel.m.endColorSet === end
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28 * panel.s
                        height: width
                        radius: width / 2
                        border.width: chosen ? 3 * panel.s : 1
                        border.color: chosen ? Skin.current.auxiliaryColor : Skin.current.color6
                        color: end ? (panel.m.endColorDefined ? panel.m.endColor : "transparent") : panel.m.startColor
                        gradient: end && !panel.m.endColorDefined ? wheel : null

                        Gradient {
                            id: wheel
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#FF0000" }
                            GradientStop { position: 0.5; color: "#00FF00" }
                            GradientStop { position: 1; color: "#0000FF" }
                        }

                        MouseArea {
                            id: endArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                panel.m.endColorSet = parent.end
                                panel.m.setLatestColor(parent.end ? panel.m.endColor : panel.m.startColor)
                                if (parent.end)
                                    panel.m.endColorDefined = true
                            }
                        }

                        HoverToolTip {
                            shown: parent.end && !panel.m.endColorDefined && endArea.containsMouse
                            text: qsTr("Select Color from the Left")
                        }
                    }
                }
            }

            Row {
                spacing: 8 * panel.s

                Repeater {
                    model: panel.presets

                    Rectangle {
                        objectName: "preset" + index
                        readonly property bool rainbow: index === 0 && panel.m !== null
                                                        && (panel.m.type === 1 || panel.rainbowMode)
                        width: 24 * panel.s
                        height: width
                        radius: 6 * panel.s
                        color: modelData
                        gradient: rainbow ? presetRainbow : null

                        Gradient {
                            id: presetRainbow
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#FF0000" }
                            GradientStop { position: 0.33; color: "#FFF500" }
                            GradientStop { position: 0.66; color: "#00F0FF" }
                            GradientStop { position: 1; color: "#FA00FF" }
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: panel.choosePreset(index)
                        }
                    }
                }
            }
    
        }
    }

    // A light without a colour of its own, or a built-in solid picture.
    Rectangle {
        objectName: "colourMask"
        anchors.fill: parent
        visible: panel.masked
        color: Skin.current.color7
        opacity: 0.6

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
        }
    }
}
