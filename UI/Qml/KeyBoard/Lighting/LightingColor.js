.pragma library

// Colours and names of the lighting page's panels.

// A palette colour (hue, saturation and value, each 0 to 1) as hue,
// saturation and lightness, the form Qt.hsla takes.
function hsvToHsl(h, s, v) {
    var l = (2 - s) * v / 2
    var divisor = l <= 0.5 ? 2 * l : 2 - 2 * l
    return { h: h, s: divisor > 0 ? s * v / divisor : 0, l: l }
}

// Channels 0 to 255 as hue, saturation and value, each 0 to 1; grey has hue 0.
function hsvOf(r, g, b) {
    var max = Math.max(r, g, b)
    var delta = max - Math.min(r, g, b)
    var h = 0
    if (delta > 0) {
        if (max === r)
            h = ((g - b) / delta + 6) % 6
        else if (max === g)
            h = (b - r) / delta + 2
        else
            h = (r - g) / delta + 4
    }
    return { h: h / 6, s: max > 0 ? delta / max : 0, v: max / 255 }
}

// "#" and the channels as two lower-case hexadecimal digits each.
function hexOf(r, g, b) {
    function pair(channel) {
        var text = Math.max(0, Math.min(255, channel | 0)).toString(16)
        return text.length < 2 ? "0" + text : text
    }
    return "#" + pair(r) + pair(g) + pair(b)
}

// The channels of "#RRGGBB"; anything else is black.
function channelsOf(colour) {
    var match = /^#([0-9a-fA-F]{2})([0-9a-fA-F]{2})([0-9a-fA-F]{2})$/.exec(colour)
    if (!match)
        return [0, 0, 0]
    return [parseInt(match[1], 16), parseInt(match[2], 16), parseInt(match[3], 16)]
}

// Writes the edited light of a panel: the main modes, the side lights or
// the indicator light (its charge or its atmosphere effect).
function save(manager, panelMode) {
    if (panelMode === "side")
        return manager.saveSideLightMode()
    if (panelMode === "indicator") {
        if (manager.chargeLight !== 0)
            return manager.saveChargeLightMode()
        return manager.atmosphereLight !== 0 ? manager.saveAtmosphereLightMode() : false
    }
    return manager.saveLightMode()
}
