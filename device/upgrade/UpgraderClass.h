#pragma once

// The upgrader classes, one per chip family; the dispatch picks one by chip
// type or by the firmware part it upgrades.
enum class UpgraderClass {
    Realtek,
    Nordic,
    Telink,
    NearLink,
    NordicL15,
    WCH585,
    Nordic52,
    Bolutek,
    WCH,
    Cmedia,
    Screen,
};
