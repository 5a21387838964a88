.pragma library

// The battery picture of a level as the device reports it (text, per cent):
// full above 30, the 30 picture from 21 to 30, the 20 picture at 20 or less.
// A text without a number shows the full picture.
function picture(level) {
    var value = parseInt(level)
    if (isNaN(value) || value > 30)
        return "qrc:/Image/Icon/100battery_image.svg"
    return value > 20 ? "qrc:/Image/Icon/30battery_image.svg" : "qrc:/Image/Icon/20battery_image.svg"
}
