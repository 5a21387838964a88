.pragma library

// A cloud profile's name keeps at most 100 bytes, counting a UTF-16 unit as
// 1 byte up to 127, 2 up to 2047 and 3 above: the text is cut before the
// first character that goes past that.
var maximumBytes = 100

function cut(text) {
    var bytes = 0
    for (var i = 0; i < text.length; ++i) {
        var unit = text.charCodeAt(i)
        bytes += unit <= 127 ? 1 : unit <= 2047 ? 2 : 3
        if (bytes > maximumBytes)
            return text.substring(0, i)
    }
    return text
}
