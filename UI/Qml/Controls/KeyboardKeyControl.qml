import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// One key of the on-screen keyboard. The keyboard service creates it and
// writes its identity as dynamic properties ("keywords", "keyCode", "name",
// "alias", "ID", "layoutKey"); the pages write its state, texts and marks.
T.AbstractButton {
    id: key

    property bool selected: false
    property color keyLightingColor: "transparent"
    property string centerText: ""
    property string rightTopText: ""
    property string rightBottomText: ""
    property string bottomText: ""
    property string tglText: ""
    property string tglUrl: ""
    property string tglTextRsocd: ""
    property string clickText: ""
    property string clickUrl: ""
    property string longPressText: ""
    property string longPressUrl: ""
    property string url: ""
    property string pSensitivitytext: ""
    property string rSensitivitytext: ""
    property string traveltext: ""
    property string crtSwitch: "0"
    property int type: 1
    property int funcType: 1
    // The function record of an MT, TGL or DKS key, as read or written.
    property var keyInfo: ({})
    // The macro a macro key plays.
    property var macroID: ""
    property real scaleFactor: window.scale

    // The glow's ring on the lighting page: how far in from the key's edge,
    // and its line.
    readonly property real glowInset: 3 * scaleFactor
    readonly property real glowLine: 2 * scaleFactor
    // How far the centre label keeps from the key's edge: clear of the
    // glow's ring, with a gap the smoothed line does not reach, where it
    // shows.
    readonly property real labelInset: state === "lighting" ? glowInset + glowLine + 2 * scaleFactor : 2 * scaleFactor
    // The centre label's size: the full one where the label fits in it,
    // else one smaller size that every such label shares, so that "Delete"
    // and "End" beside it shrink alike. Only a label that does not fit even
    // so shrinks further. A label keeps labelSpare clear of its box: one
    // that would touch the edge fits or not by rounding alone ("PgDn" at
    // full size under a smaller "PgUp").
    readonly property real labelSpare: 1 * scaleFactor
    readonly property real labelSize: 12 * scaleFactor
    // At most 10, and small enough for "Delete", the widest label a
    // one-unit key carries, to fit a one-unit key's box.
    readonly property real smallLabelSize: {
        const box = Math.min(width, height) - 2 * labelInset - labelSpare
        const fitting = widestOneUnit.advanceWidth > 0 ? Math.floor(labelSize * box / widestOneUnit.advanceWidth) : labelSize
        return Math.min(10 * scaleFactor, fitting)
    }

    readonly property QtObject colors: Skin.current
    property color backgroundColor: stateColor()
    property color borderColor: selected ? colors.auxiliaryColor : (hovered ? colors.themeOneColor : colors.neutral7)
    property color textColor: selected ? colors.universalWhite : colors.color2

    // The remap page's manager, while a keyboard page publishes one.
    readonly property var remapManager: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property bool urlIsProfile: url.toLowerCase().indexOf("profile") >= 0
    readonly property bool popupWanted: remapManager !== null && !remapManager.displayed
                                        && (hovered || popupHovered)
    // The pointer is on a popup of the key.
    property bool popupHovered: false

    signal m_clicked(var item)
    signal m_hovered(var item)

    function stateColor() {
        if (state === "calibration1")
            return "#00D897"
        if (state === "calibration2")
            return "#C9DD22"
        // The accent, on which the white text of a chosen key reads.
        if (selected)
            return colors.auxiliaryColor
        if (hovered)
            return colors.themeOneColor9
        // White in the light theme, dark in the dark one, under color2 text.
        return colors.color7
    }

    // A function's picture in the look for what lies under it: the theme's,
    // or the light theme's on a selected key's pale blue.
    function iconSource(name, onSelected) {
        if (name === "")
            return ""
        return "qrc:/Image/Function/Remap/Characters/" + name + (Skin.dark && !onSelected ? "_dark.svg" : "_day.svg")
    }

    // Whether text, wrapped at its words as the label wraps it, fits the
    // box at the full size.
    function fitsAtFullSize(text, width, height) {
        // Measured again once the face has loaded.
        if (widestOneUnit.advanceWidth <= 0)
            return true
        const words = text.split(/\s+/).filter(function (word) { return word.length > 0 })
        let lines = words.length > 0 ? 1 : 0
        let line = ""
        for (let i = 0; i < words.length; ++i) {
            if (fullLabel.advanceWidth(words[i]) > width)
                return false
            const longer = line.length > 0 ? line + " " + words[i] : words[i]
            if (line.length > 0 && fullLabel.advanceWidth(longer) > width) {
                ++lines
                line = words[i]
            } else {
                line = longer
            }
        }
        return lines * fullLabel.height <= height
    }

    function oneElementText() {
        if (state === "macro")
            return tglText
        if (state === "TGL")
            return qsTr("Click:") + tglText
        if (state === "DKS")
            return qsTr("Key:") + tglText
        return qsTr("Original Key:") + tglText
    }

    function oneElementShown() {
        if (["TGL", "remap", "DKS", "profile", "macro", "multimedia"].indexOf(state) < 0)
            return false
        if (rightBottomText === "Fn" || (rightBottomText === "RT" && centerText === "RT"))
            return false
        const layer = remapManager ? remapManager.layerID : 0
        if (layer === 0 || layer === 2)
            return true
        return funcType !== 9 || (tglText !== "Fn" && centerText === "Fn")
    }

    // Which popup the key's state offers: "one" (its original function),
    // "partners" (rapid trigger and SOCD) or "twoElement" (mod-tap); "" for
    // none.
    function popupKind() {
        if (oneElementShown())
            return "one"
        if ((state === "RS" || state === "SOCD") && tglUrl === "")
            return "partners"
        return state === "MT" ? "twoElement" : ""
    }

    // The pages choose what a key shows by its state's name: default,
    // lighting, profile, remap, multimedia, macro, MT, TGL, DKS, RS, SOCD,
    // travel, calibration, calibration1 or calibration2. The names need no
    // State objects: the bindings read them.
    state: "default"
    hoverEnabled: true
    padding: 0
    onClicked: key.m_clicked(key)
    onHoveredChanged: {
        if (hovered)
            key.m_hovered(key)
    }

    HoverHandler {
        onPointChanged: {
            if (key.remapManager && point.position !== undefined) {
                const global = key.mapToGlobal(point.position.x, point.position.y)
                key.remapManager.x = global.x
                key.remapManager.y = global.y
            }
        }
    }

    background: Rectangle {
        radius: 6 * key.scaleFactor
        color: key.backgroundColor
        border.width: key.selected ? 2 : 1
        border.color: key.borderColor

        // The glow of the lighting page.
        Rectangle {
            anchors.fill: parent
            anchors.margins: key.glowInset
            radius: parent.radius
            visible: key.state === "lighting"
            color: "transparent"
            border.width: key.glowLine
            border.color: key.keyLightingColor
        }
    }

    contentItem: Item {
        Text {
            objectName: "centerText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width - 2 * key.labelInset
            height: key.state === "lighting" ? parent.height - 2 * key.labelInset : parent.height
            visible: key.state !== "multimedia" && key.state !== "travel"
            text: key.centerText
            color: key.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // "Delete" on a one-unit key gets a smaller font, not an ellipsis.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 6 * key.scaleFactor
            font.family: Skin.medium
            font.pixelSize: key.fitsAtFullSize(text, width - key.labelSpare, height) ? key.labelSize
                                                                                      : key.smallLabelSize
        }

        FontMetrics {
            id: fullLabel
            font.family: Skin.medium
            font.pixelSize: key.labelSize
        }

        TextMetrics {
            id: widestOneUnit
            font: fullLabel.font
            text: "Delete"
        }

        Text {
            objectName: "rightTopText"
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 3 * key.scaleFactor
            visible: key.state === "multimedia" && key.urlIsProfile
            text: key.rightTopText
            color: key.textColor
            font.family: Skin.regular
            font.pixelSize: 9 * key.scaleFactor
        }

        Text {
            objectName: "rightBottomText"
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 3 * key.scaleFactor
            visible: key.state === "remap" || key.state === "macro"
                     || (key.state === "multimedia" && !key.urlIsProfile)
            text: key.rightBottomText
            color: key.textColor
            font.family: Skin.regular
            font.pixelSize: 9 * key.scaleFactor
        }

        Text {
            objectName: "bottomText"
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2 * key.scaleFactor
            visible: ["MT", "TGL", "DKS", "RS", "SOCD"].indexOf(key.state) >= 0
            text: key.bottomText
            color: key.colors.auxiliaryColor
            font.family: Skin.medium
            font.pixelSize: 9 * key.scaleFactor
        }

        Image {
            anchors.centerIn: parent
            width: 18 * key.scaleFactor
            height: width
            visible: key.state === "multimedia" && key.url !== ""
            source: visible ? key.iconSource(key.url, key.selected) : ""
            sourceSize: Qt.size(width, height)
        }

        Column {
            anchors.centerIn: parent
            visible: key.state === "travel"

            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: key.traveltext
                color: key.textColor
                font.family: Skin.figures
                font.pixelSize: 11 * key.scaleFactor
            }

            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                visible: key.crtSwitch === "1"
                text: key.pSensitivitytext + " / " + key.rSensitivitytext
                color: key.textColor
                font.family: Skin.figures
                font.pixelSize: 9 * key.scaleFactor
            }
        }
    }

    // The popup of the key's function while the pointer is on the key: made
    // only while it shows, from a file of its own that reads this key, so a
    // key carries a single loader until then.
    Loader {
        active: key.popupWanted && key.popupKind() !== ""
        source: "qrc:/Controls/KeyPopup.qml"
    }
}
