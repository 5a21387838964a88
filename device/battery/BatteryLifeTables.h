#pragma once

#include <cstddef>

// The runtime estimates as data. A row holds one (report-rate index, mode id)
// pair: the texts for RF switch 0 at key-scan indexes 3 upwards, then the
// same for RF switch 1.
struct BatteryLifeRow
{
    int reportRate;
    int modeId;
    const char* texts[8];
};

struct BatteryLifeTable
{
    const BatteryLifeRow* rows;
    std::size_t rowCount;
    int scanCount; // key-scan indexes held, from 3 upwards
};

namespace BatteryLifeTables {

extern const BatteryLifeTable l15_pt0_3398_kt0_rt0_800;
extern const BatteryLifeTable l15_pt1_3398_kt0_rt0_800;
extern const BatteryLifeTable l15_pt0_3950_kt1_rt0_800;
extern const BatteryLifeTable l15_pt1_3950_kt1_rt0_800;
extern const BatteryLifeTable l15_pt0_3950_kt1_rt1_300;
extern const BatteryLifeTable l15_pt1_3950_kt1_rt1_300;
extern const BatteryLifeTable h20_pt0_3950_kt1_rt1_800;
extern const BatteryLifeTable h20_pt1_3950_kt1_rt1_800;
extern const BatteryLifeTable h20_pt0_3950_kt1_rt1_300;
extern const BatteryLifeTable h20_pt1_3950_kt1_rt1_300;
extern const BatteryLifeTable l05_pt0_3398_kt0_rt0_800;
extern const BatteryLifeTable l05_pt1_3398_kt0_rt0_800;
extern const BatteryLifeTable l05_pt0_3950_kt1_rt0_800;
extern const BatteryLifeTable l05_pt1_3950_kt1_rt0_800;

} // namespace BatteryLifeTables
