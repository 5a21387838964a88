import "Controls"
import QtQuick 2.15

// The office and Telink mice: up to 1000 Hz (not on chip 13), 2000 Hz on
// chip 10 only.
ReportRatePanel {
    property int chip: 0

    rates: [125, 250, 500].concat(chip !== 13 ? [1000] : []).concat(chip === 10 ? [2000] : [])
}
