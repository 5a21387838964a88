import "Controls"
import QtQuick 2.15

// 0 to 16 ms in steps of 1, then to 32 in steps of 2.
DebounceDelayPanel {
    delays: {
        var list = []
        for (var ms = 0; ms <= 32; ms += ms < 16 ? 1 : 2)
            list.push(ms)
        return list
    }
    labelled: [0, 4, 8, 12, 16, 20, 24, 28, 32]
}
