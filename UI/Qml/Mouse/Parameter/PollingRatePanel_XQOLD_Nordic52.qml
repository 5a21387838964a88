import "Controls"
import QtQuick 2.15

ReportRatePanel {
    rates: [125, 250, 500, 1000]
}
