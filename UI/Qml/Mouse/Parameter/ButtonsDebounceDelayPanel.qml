import "Controls"
import QtQuick 2.15

// The older mice: 1 to 16 ms in steps of 1, then to 30 in steps of 2.
DebounceDelayPanel {
    delays: {
        var list = []
        for (var ms = 1; ms <= 30; ms += ms < 16 ? 1 : 2)
            list.push(ms)
        return list
    }
    labelled: [1, 4, 8, 12, 16, 20, 24, 30]
}
