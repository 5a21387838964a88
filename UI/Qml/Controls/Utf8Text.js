.pragma library

// Text measured as the devices keep names: in bytes of UTF-8, a surrogate
// pair counting as one character.

// The UTF-8 length of one code point.
function bytes(codePoint) {
    if (codePoint < 0x80)
        return 1
    if (codePoint < 0x800)
        return 2
    if (codePoint < 0x10000)
        return 3
    return 4
}

// The UTF-8 length of text.
function length(text) {
    var used = 0
    for (var i = 0; i < text.length;) {
        var code = text.codePointAt(i)
        used += bytes(code)
        i += code > 0xFFFF ? 2 : 1
    }
    return used
}

// The text cut before the first character that would take it past limit
// bytes.
function fit(text, limit) {
    var used = 0
    var i = 0
    while (i < text.length) {
        var code = text.codePointAt(i)
        used += bytes(code)
        if (used > limit)
            break
        i += code > 0xFFFF ? 2 : 1
    }
    return text.substring(0, i)
}
