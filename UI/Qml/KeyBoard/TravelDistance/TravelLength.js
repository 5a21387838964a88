.pragma library

// Lengths (0.01 mm) against key levels 0-255 across the keyboard's physical
// travel (0.01 mm): level L stands for L x travel / 255. With no physical
// travel known every level is 0 long and every length level 0, so nothing
// divides by it.
function lengthOfLevel(level, physicalTravel) {
    return physicalTravel > 0 ? level * physicalTravel / 255 : 0
}

function levelOfLength(length, physicalTravel) {
    return physicalTravel > 0 ? Math.round(length / physicalTravel * 255) : 0
}
