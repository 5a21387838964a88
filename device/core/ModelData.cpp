#include "ModelData.h"

#include <QHash>

#include <algorithm>
#include <iterator>

namespace ModelData {

namespace {

// A catalogue row as written below: the name, the key of the device class
// the factory makes for it, and the sixteen values without the vendor id.
struct Line
{
    const char* name;
    const char* deviceClass;
    unsigned short values[15];
};

// The class key of a model the library does not drive: no device object.
constexpr const char* NoObject = nullptr;

// clang-format off
// Columns: the device class, Pid, WPid (receiver), T (device type), then per
// connection the interface, usage, report usage and chip: cable (If Use URep
// Chip), receiver (WIf WUse WURep WChip), Bluetooth LE (BlePid BIf BUse BURep).
// The device class is the registered key of a class of the same kind as the
// row's type; a mouse without a class of its own takes its chip family's.
//                       Class                           Pid          T     Use      Chip    WUse     WChip        BIf   BURep
//                                                              WPid    If      URep     WIf     WURep       BlePid   BUse
// The main product line.
const Line MainGroup[] = {
    // Realtek mice
    {"Astrel A1",        "MouseForRealtek",           0x5001, 0x6001, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A1 Pro",    "MouseForRealtek",           0x5002, 0x6002, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A2",        "MouseForRealtek",           0x5003, 0x6003, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A2 Pro",    "MouseForRealtek",           0x5004, 0x6004, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A3",        "MouseForRealtek",           0x5005, 0x6005, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A3 Pro",    "MouseForRealtek",           0x5006, 0x6006, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A3 Max",    "MouseForRealtek",           0x5007, 0x6007, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A5",        "MouseForRealtek",           0x5008, 0x6008, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A5 Pro",    "MouseForRealtek",           0x5009, 0x6009, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A5 Max",    "MouseForRealtek",           0x500A, 0x600A, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A6",        "MouseForRealtek",           0x500B, 0x600B, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A6 Pro",    "MouseForRealtek",           0x500C, 0x600C, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A7",        "MouseForRealtek",           0x500D, 0x600D, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A7 Pro",    "MouseForRealtek",           0x500E, 0x600E, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A7 Max",    "MouseForRealtek",           0x500F, 0x600F, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A8",        "MouseForRealtek",           0x5010, 0x6010, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A8 Pro",    "MouseForRealtek",           0x5011, 0x6011, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A9",        "MouseForRealtek",           0x5012, 0x6012, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A9 Pro",    "MouseForRealtek",           0x5013, 0x6013, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel A9 Max",    "MouseForRealtek",           0x5014, 0x6014, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel R1",        "MouseForRealtek",           0x5015, 0x6015, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel R1 Lite",   "MouseForRealtek",           0x5016, 0x6016, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel R2",        "MouseForRealtek",           0x5017, 0x6017, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel R2 Lite",   "MouseForRealtek",           0x5018, 0x6018, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel R3",        "MouseForRealtek",           0x5019, 0x6019, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel R3 Lite",   "MouseForRealtek",           0x501A, 0x601A, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},
    {"Astrel R5",        "MouseForRealtek",           0x501B, 0x601B, 1, 1,  14,   2,   0, 1,  14,   2,   0,      0, 1, 14,  0},

    // nRF54 mice, chip 3
    {"Vantri V2",        "MouseForNordic54",          0x501C, 0x601C, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x501C, 0,  6,  1},
    {"Vantri V2 Pro",    "MouseForNordic54",          0x501D, 0x601D, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x501D, 0,  6,  1},
    {"Vantri V3",        "MouseForNordic54",          0x501E, 0x601E, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x501E, 0,  6,  1},
    {"Vantri V3 Pro",    "MouseForNordic54",          0x501F, 0x601F, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x501F, 0,  6,  1},
    {"Vantri V3_2K",     "MouseForNordic54",          0x5020, 0x6020, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x5020, 0,  6,  1},
    {"Vantri V4",        "MouseForNordic54",          0x5021, 0x6021, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x5021, 0,  6,  1},
    {"Vantri V4 Pro",    "MouseForNordic54",          0x5022, 0x6022, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x5022, 0,  6,  1},
    {"Vantri V5",        "MouseForNordic54",          0x5023, 0x6023, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x5023, 0,  6,  1},
    {"Vantri V5 Pro",    "MouseForNordic54",          0x5024, 0x6024, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x5024, 0,  6,  1},
    {"Vantri V6",        "MouseForNordic54",          0x5025, 0x6025, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x5025, 0,  6,  1},
    {"Vantri V6 Pro",    "MouseForNordic54",          0x5026, 0x6026, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x5026, 0,  6,  1},
    {"Vantri V6_2K",     "MouseForNordic54",          0x5027, 0x6027, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x5027, 0,  6,  1},
    {"Vantri V7 MAX",    "MouseForNordic54",          0x50BE, 0x60BE, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x50BE, 0,  6,  1},
    {"Vantri V7 MAX Air", "MouseForNordic54",         0x50BF, 0x60BF, 1, 1,  14,   2,   3, 1,  14,   2,   3, 0x50BF, 0,  6,  1},

    // nRF54 mice, chip 6 with a chip-11 receiver
    {"Oskel X1",         "MouseForNordic54",          0x5028, 0x6028, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5028, 0,  6,  1},
    {"Oskel X1 Mini",    "MouseForNordic54",          0x5029, 0x6029, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5029, 0,  6,  1},
    {"Oskel X1 Pro",     "MouseForNordic54",          0x502A, 0x602A, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x502A, 0,  6,  1},
    {"Oskel X1 Pro_8K",  "MouseForNordic54",          0x502B, 0x602B, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x502B, 0,  6,  1},
    {"Oskel X2",         "MouseForNordic54",          0x502C, 0x602C, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x502C, 0,  6,  1},
    {"Oskel X2 Mini",    "MouseForNordic54",          0x502D, 0x602D, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x502D, 0,  6,  1},
    {"Oskel X2 Pro",     "MouseForNordic54",          0x502E, 0x602E, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x502E, 0,  6,  1},
    {"Oskel X2 Pro_8K",  "MouseForNordic54",          0x502F, 0x602F, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x502F, 0,  6,  1},
    {"Oskel X3",         "MouseForNordic54",          0x5030, 0x6030, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5030, 0,  6,  1},
    {"Oskel X3 Mini",    "MouseForNordic54",          0x5031, 0x6031, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5031, 0,  6,  1},
    {"Oskel X3 Pro",     "MouseForNordic54",          0x5032, 0x6032, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5032, 0,  6,  1},
    {"Oskel X3 Pro_8K",  "MouseForNordic54",          0x5033, 0x6033, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5033, 0,  6,  1},
    {"Oskel X4",         "MouseForNordic54",          0x5034, 0x6034, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5034, 0,  6,  1},
    {"Oskel X4 Mini",    "MouseForNordic54",          0x5035, 0x6035, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5035, 0,  6,  1},
    {"Oskel X4 Pro",     "MouseForNordic54",          0x5036, 0x6036, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5036, 0,  6,  1},
    {"Oskel X4 Pro_8K",  "MouseForNordic54",          0x5037, 0x6037, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5037, 0,  6,  1},
    {"Oskel X5",         "MouseForNordic54",          0x5038, 0x6038, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5038, 0,  6,  1},
    {"Oskel X5 Mini",    "MouseForNordic54",          0x5039, 0x6039, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5039, 0,  6,  1},
    {"Oskel X5 Pro",     "MouseForNordic54",          0x503A, 0x603A, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x503A, 0,  6,  1},
    {"Oskel X5 Pro_8K",  "MouseForNordic54",          0x503B, 0x603B, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x503B, 0,  6,  1},
    {"Oskel X6",         "MouseForNordic54",          0x503C, 0x603C, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x503C, 0,  6,  1},
    {"Oskel X6 Mini",    "MouseForNordic54",          0x503D, 0x603D, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x503D, 0,  6,  1},
    {"Oskel X6 Pro",     "MouseForNordic54",          0x503E, 0x603E, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x503E, 0,  6,  1},
    {"Oskel X6 Pro_8K",  "MouseForNordic54",          0x503F, 0x603F, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x503F, 0,  6,  1},
    {"Oskel X7",         "MouseForNordic54",          0x5040, 0x6040, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5040, 0,  6,  1},
    {"Oskel X7 Mini",    "MouseForNordic54",          0x5041, 0x6041, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5041, 0,  6,  1},
    {"Oskel X7 Pro",     "MouseForNordic54",          0x5042, 0x6042, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5042, 0,  6,  1},
    {"Oskel X7 Pro_8K",  "MouseForNordic54",          0x5043, 0x6043, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5043, 0,  6,  1},
    {"LUN A2",           "MouseForNordic54",          0x5044, 0x6044, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5044, 0,  6,  1},
    {"LUN A2 Mini",      "MouseForNordic54",          0x5045, 0x6045, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5045, 0,  6,  1},
    {"LUN A2 Pro",       "MouseForNordic54",          0x5046, 0x6046, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5046, 0,  6,  1},
    {"LUN A2 Pro_8K",    "MouseForNordic54",          0x5047, 0x6047, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5047, 0,  6,  1},
    {"Oskel X9",         "MouseForNordic54",          0x5048, 0x6048, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5048, 0,  6,  1},
    {"Oskel X9 Mini",    "MouseForNordic54",          0x5049, 0x6049, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x5049, 0,  6,  1},
    {"Oskel X9 Pro",     "MouseForNordic54",          0x504A, 0x604A, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x504A, 0,  6,  1},
    {"Oskel X9 Pro_8K",  "MouseForNordic54",          0x504B, 0x604B, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x504B, 0,  6,  1},
    {"FEN OKAZ O3",      "MouseForNordic54",          0x504C, 0x604C, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x504C, 0,  6,  1},
    {"FEN OKAZ O3 Mini", "MouseForNordic54",          0x504D, 0x604D, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x504D, 0,  6,  1},
    {"FEN OKAZ O3 Pro",  "MouseForNordic54",          0x504E, 0x604E, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x504E, 0,  6,  1},
    {"FEN OKAZ O3 Pro_8K", "MouseForNordic54",        0x504F, 0x604F, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x504F, 0,  6,  1},
    {"Oskel X12 MAX",    "MouseForNordic54",          0x50C0, 0x60C0, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x50C0, 0,  6,  1},
    {"Oskel X12 MAX Air", "MouseForNordic54",         0x50C1, 0x60C1, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x50C1, 0,  6,  1},
    {"Oskel X12 V2",     "MouseForNordic54",          0x50C2, 0x60C2, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x50C2, 0,  6,  1},
    {"Oskel X12 Air",    "MouseForNordic54",          0x50C3, 0x60C3, 1, 1,  14,   2,   6, 1,  14,   2,  11, 0x50C3, 0,  6,  1},

    // nRF54 mice, chip 17
    {"Sylvo S1",         "MouseForNordic54",          0x5050, 0x6050, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x5050, 0,  6,  1},
    {"Sylvo S1 Pro",     "MouseForNordic54",          0x5051, 0x6051, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x5051, 0,  6,  1},
    {"Sylvo S2",         "MouseForNordic54",          0x5052, 0x6052, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x5052, 0,  6,  1},
    {"Sylvo S2 Pro",     "MouseForNordic54",          0x5053, 0x6053, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x5053, 0,  6,  1},
    {"Sylvo S3",         "MouseForNordic54",          0x5054, 0x6054, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x5054, 0,  6,  1},
    {"Sylvo S3 Pro",     "MouseForNordic54",          0x5055, 0x6055, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x5055, 0,  6,  1},
    {"PAX E5",           "MouseForNordic54",          0x5056, 0x6056, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x5056, 0,  6,  1},
    {"PAX E5 Pro",       "MouseForNordic54",          0x5057, 0x6057, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x5057, 0,  6,  1},
    {"Sylvo S7 MAX",     "MouseForNordic54",          0x50C4, 0x60C4, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x50C4, 0,  6,  1},
    {"Sylvo S7 MAX Air", "MouseForNordic54",          0x50C5, 0x60C5, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x50C5, 0,  6,  1},

    // Office mice, chip 17
    {"Lumo Office M1",   "MouseForNordic54",          0x5058, 0x6058, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x5058, 0,  1, 12},
    {"Lumo Office M1s",  "MouseForNordic54",          0x5059, 0x6059, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x5059, 0,  1, 12},
    {"Lumo Office M2",   "MouseForNordic54",          0x505A, 0x605A, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x505A, 0,  1, 12},
    {"Lumo Office M2s",  "MouseForNordic54",          0x505B, 0x605B, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x505B, 0,  1, 12},
    {"Lumo Office M3",   "MouseForNordic54",          0x505C, 0x605C, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x505C, 0,  1, 12},
    {"Lumo Office M3s",  "MouseForNordic54",          0x505D, 0x605D, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x505D, 0,  1, 12},
    {"Lumo Office M5",   "MouseForNordic54",          0x505E, 0x605E, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x505E, 0,  1, 12},
    {"Lumo Office M5s",  "MouseForNordic54",          0x505F, 0x605F, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x505F, 0,  1, 12},
    {"Lumo Office M7",   "MouseForNordic54",          0x5060, 0x6060, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x5060, 0,  1, 12},
    {"Lumo Office M7s",  "MouseForNordic54",          0x5061, 0x6061, 1, 1,  14,   2,  17, 1,  14,   2,  17, 0x5061, 0,  1, 12},

    // nRF52 mice
    {"Rivel R1",         "MouseForNordic52",          0x5062, 0x6062, 1, 1,  14,   2,   9, 1,  14,   2,   9, 0x5062, 0,  6,  1},
    {"Rivel R1 Pro",     "MouseForNordic52",          0x5063, 0x6063, 1, 1,  14,   2,   9, 1,  14,   2,   9, 0x5063, 0,  6,  1},
    {"Rivel R2",         "MouseForNordic52",          0x5064, 0x6064, 1, 1,  14,   2,   9, 1,  14,   2,   9, 0x5064, 0,  6,  1},
    {"Rivel R2 Pro",     "MouseForNordic52",          0x5065, 0x6065, 1, 1,  14,   2,   9, 1,  14,   2,   9, 0x5065, 0,  6,  1},
    {"Rivel R3",         "MouseForNordic52",          0x5066, 0x6066, 1, 1,  14,   2,   9, 1,  14,   2,   9, 0x5066, 0,  6,  1},
    {"Rivel R3 Pro",     "MouseForNordic52",          0x5067, 0x6067, 1, 1,  14,   2,   9, 1,  14,   2,   9, 0x5067, 0,  6,  1},
    {"Rivel R4",         "MouseForNordic52",          0x5068, 0x6068, 1, 1,  14,   2,   9, 1,  14,   2,   9, 0x5068, 0,  6,  1},
    {"Rivel R4 Pro",     "MouseForNordic52",          0x5069, 0x6069, 1, 1,  14,   2,   9, 1,  14,   2,   9, 0x5069, 0,  6,  1},

    // WCH mouse
    {"Zendra W1",        "MouseForWCH",               0x506A, 0x606A, 1, 1,  14,   2,  15, 1,  14,   2, 187, 0x506A, 0,  6,  1},

    // NearLink mice
    {"Nimbra NL1",       "MouseForNearLink",               0, 0x606B, 1, 1,  14,   2,   4, 1,  14,   2,   4,      0, 0,  0,  0},
    {"Nimbra NL2",       "MouseForNearLink21E",            0, 0x606C, 1, 1,  14,   2,  10, 1,  14,   2,  10,      0, 0,  0,  0},

    // Telink mice
    {"Pellix P1",        "MouseForTelink",            0x506D, 0x606D, 1, 1,  14,   2,   7, 1,  14,   2,   7,      0, 0,  1, 12},
    {"Pellix P1 Pro",    "MouseForTelink",            0x506E, 0x606E, 1, 1,  14,   2,   7, 1,  14,   2,   7,      0, 0,  1, 12},
    {"Pellix P2",        "MouseForTelink",            0x506F, 0x606F, 1, 1,  14,   2,   7, 1,  14,   2,   7,      0, 0,  1, 12},
    {"Pellix P2 Pro",    "MouseForTelink",            0x5070, 0x6070, 1, 1,  14,   2,   7, 1,  14,   2,   7,      0, 0,  1, 12},
    {"Pellix P3",        "MouseForTelink",            0x5071, 0x6071, 1, 1,  14,   2,   7, 1,  14,   2,   7,      0, 0,  1, 12},
    {"Pellix P3 Pro",    "MouseForTelink",            0x5072, 0x6072, 1, 1,  14,   2,   7, 1,  14,   2,   7,      0, 0,  1, 12},
    {"Pellix P5",        "MouseForTelink",            0x5073, 0x6073, 1, 1,  14,   2,   7, 1,  14,   2,   7,      0, 0,  1, 12},
    {"Pellix P5 Pro",    "MouseForTelink",            0x5074, 0x6074, 1, 1,  14,   2,   7, 1,  14,   2,   7,      0, 0,  1, 12},
    {"Pellix P6",        "MouseForTelink",            0x5075, 0x6075, 1, 1,  14,   2,   7, 1,  14,   2,   7,      0, 0,  1, 12},
    {"Pellix P6 Pro",    "MouseForTelink",                 0, 0x6076, 1, 1,  14,   2,   7, 1,  14,   2,   7,      0, 0,  0,  0},
    {"Pellix AI1",       "MouseForTelinkAi",          0x5077, 0x6077, 1, 1,  14,   2,   7, 1,  14,   2,   7,      0, 0,  0,  0},
    {"Pellix T1",        "MouseForTelink8373",             0, 0x6078, 1, 1,  14,   2,  13, 1,  14,   2,  13,      0, 0,  0,  0},
    {"Pellix T2",        "MouseForTelink8373",             0, 0x6079, 1, 1,  14,   2,  13, 1,  14,   2,  13,      0, 0,  0,  0},
    {"Pellix T3",        "MouseForTelink8373",             0, 0x607A, 1, 1,  14,   2,  13, 1,  14,   2,  13,      0, 0,  0,  0},
    {"Pellix T3 Pro",    "MouseForTelink8373",             0, 0x607B, 1, 1,  14,   2,  13, 1,  14,   2,  13,      0, 0,  0,  0},
    {"Pellix T5",        "MouseForTelink8373",             0, 0x607C, 1, 1,  14,   2,  13, 1,  14,   2,  13,      0, 0,  0,  0},
    {"Pellix T5 Pro",    "MouseForTelink8373",             0, 0x607D, 1, 1,  14,   2,  13, 1,  14,   2,  13,      0, 0,  0,  0},
    {"Pellix T7",        "MouseForTelink8373",             0, 0x607E, 1, 1,  14,   2,  13, 1,  14,   2,  13,      0, 0,  0,  0},
    {"Pellix C1",        "MouseForTelink3228C",            0, 0x607F, 1, 1,  14,   2,  18, 1,  14,   2,  18,      0, 0,  0,  0},

    // Keyboards, chip 0
    {"Korrin K87",       "KeyBoard",                  0x5080, 0x6080, 0, 2,   6,   2,   0, 2,  14,   2,   0,      0, 1, 14,  0},
    {"Korrin K104",      "KeyBoard",                  0x5081, 0x6081, 0, 2,  14,   2,   0, 2,  14,   2,   0,      0, 1, 14,  0},
    {"Korrin K61",       "KeyBoard",                  0x5082, 0x6082, 0, 2,  14,   2,   0, 2,  14,   2,   0, 0x5082, 0,  6,  1},

    // Telink keyboards
    {"K680diy 61",       "KBForTelink",               0x5083, 0x6083, 0, 2,  14,   2,   2, 2,  14,   2,   2,      0, 1, 14,  0},
    {"K680diy 68",       "KBForTelink",               0x5084, 0x6084, 0, 2,  14,   2,   2, 2,  14,   2,   2,      0, 1, 14,  0},
    {"K680diy 75",       "KBForTelink",               0x5085, 0x6085, 0, 2,  14,   2,   2, 2,  14,   2,   2,      0, 1, 14,  0},
    {"K680diy 87",       "KBForTelink",               0x5086, 0x6086, 0, 2,  14,   2,   2, 2,  14,   2,   2,      0, 1, 14,  0},
    {"K680diy 98",       "KBForTelink",               0x5087, 0x6087, 0, 2,  14,   2,   2, 2,  14,   2,   2,      0, 1, 14,  0},
    {"Quenta Q75",       "KBForTelink",               0x5088, 0x6088, 0, 2,  14,   2,   2, 2,  14,   2,   2,      0, 1, 14,  0},
    {"Quenta Q98",       "KBForTelink",               0x5089, 0x6089, 0, 2,  14,   2,   2, 2,  14,   2,   2, 0x7089, 1, 14,  0},
    {"Korrin K68",       "KeyBoard",                  0x508A,      0, 0, 2,  14,   2,   2, 2,  14,   2,   2,      0, 1, 14,  0},

    // AI keyboard
    {"AIKeyboard",       "KBForAI",                        0, 0x608B, 0, 2,  14,   2,   2, 5,  14,   2,   4, 0x708B, 0, 14,  0},

    // Magnetic-switch keyboards
    {"Morvi HE65",       "KBForWCH585",               0x508C, 0x608C, 0, 2,  14,   2,   8, 2,  14,   2,  11, 0x708C, 0,  0,  0},
    {"Morvi HE75",       "KBForWCH585",               0x508D, 0x608D, 0, 2,  14,   2,   8, 2,  14,   2,  11, 0x708D, 0,  0,  0},
    {"Morvi HE87",       "KeyBoard",                  0x508E, 0x608E, 0, 2,  14,   2,   8, 2,  14,   2,  11,      0, 0,  0,  0},

    // WCH keyboard
    {"Zendra K1",        "KeyBoard",                       0, 0x608F, 0, 2,  14,   2,  15, 2,  14,   2, 187,      0, 0,  0,  0},

    // Base stations
    {"Caldo Dock D1",    "BaseStation",               0x5090,      0, 4, 0,  14,   2,   2, 1,  14,  18,   2,      0, 0,  0,  0},
    {"Caldo Dock D2",    "BaseStation",               0x5091,      0, 4, 0,  14,   2,   2, 1,  14,  18,   2,      0, 0,  0,  0},
    {"Caldo Hub H1",     "BaseStation",                    0, 0x6092, 5, 0,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
};

// The internet-cafe line, in the same columns.
const Line CafeGroup[] = {
    // Internet-cafe mice, nRF52
    {"Ludex G1",         "MouseForInternet",          0x5093,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G1 Pro",     "MouseForInternet",          0x5094,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G2",         "MouseForInternet",          0x5095,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G2 Pro",     "MouseForInternet",          0x5096,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G3",         "MouseForInternet",          0x5097,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G3 Pro",     "MouseForInternet",          0x5098,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G5",         "MouseForInternet",          0x5099,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G5 Pro",     "MouseForInternet",          0x509A,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G6",         "MouseForInternet",          0x509B,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G6 Pro",     "MouseForInternet",          0x509C,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G7",         "MouseForInternet",          0x509D,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G7 Pro",     "MouseForInternet",          0x509E,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G8",         "MouseForInternet",          0x509F,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G8 Pro",     "MouseForInternet",          0x50A0, 0x60A0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G9",         "MouseForInternet",          0x50A1,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G9 Pro",     "MouseForInternet",          0x50A2,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G10",        "MouseForInternet",          0x50A3,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G10 Pro",    "MouseForInternet",          0x50A4,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex G11",        "MouseForInternet",          0x50A5,      0, 1, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},

    // Internet-cafe stations, nRF52
    {"Ludex Station S1", "MouseForInternet",          0x50A6,      0, 5, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},
    {"Ludex Link L1",    "MouseForInternet",          0x50A7,      0, 7, 1,  14,   2,   9, 1,  14,   2,   9,      0, 0,  0,  0},

    // Internet-cafe mice, nRF54
    {"Ludex N1",         "MouseForInternetNordic54",  0x50A8,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N1 Pro",     "MouseForInternetNordic54",  0x50A9,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N2",         "MouseForInternetNordic54",  0x50AA,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N2 Pro",     "MouseForInternetNordic54",  0x50AB,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N3",         "MouseForInternetNordic54",  0x50AC,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N3 Pro",     "MouseForInternetNordic54",  0x50AD,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N5",         "MouseForInternetNordic54",  0x50AE,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N5 Pro",     "MouseForInternetNordic54",  0x50AF,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N6",         "MouseForInternetNordic54",  0x50B0,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N6 Pro",     "MouseForInternetNordic54",  0x50B1,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N7",         "MouseForInternetNordic54",       0, 0x60B2, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N8 PRO",     "MouseForInternetNordic54",  0x50C6,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N8 MAX",     "MouseForInternetNordic54",  0x50C7,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex N8 ACE",     "MouseForInternetNordic54",  0x50C8,      0, 1, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},

    // Internet-cafe stations, nRF54
    {"Ludex Station S2", "BaseStationForInternet",    0x50B3,      0, 5, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex Station S3", "BaseStationForInternet",    0x50B4,      0, 5, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex Station S5", "BaseStationForInternet",    0x50B5,      0, 5, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex Station S6", "BaseStationForInternet",    0x50B6,      0, 5, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex Station S7", "BaseStationForInternet",    0x50B7,      0, 5, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},
    {"Ludex Station S8 MAX", "BaseStationForInternet", 0x50C9,      0, 5, 1,  14,   2,  11, 1,  14,   2,  11,      0, 0,  0,  0},

    // Internet-cafe mouse, headset and screen, chip 6
    {"Ludex X1",         "MouseForNordic54",          0x50B8,      0, 1, 1,  14,   2,   6, 1,  14,   2,   6,      0, 0,  0,  0},
    {"HS61",             "BaseDevice",                0x50B9,      0, 3, 3, 146,   2,   6, 3, 146,   2,   6,      0, 0,  0,  0},
    {"Ludex Screen V1",  NoObject,                    0x50BA,      0, 6, 3,   1, 140,   6, 3,   1, 140,   6,      0, 0,  0,  0},

    // Internet-cafe keyboards
    {"Ludex K1",         "KeyBoard",                  0x50BB,      0, 0, 2,  14,   2,   8, 2,  14,   2,   8,      0, 0,  0,  0},
    {"Q41",              "KeyBoard",                  0x50BC,      0, 0, 2,  14,   2,   8, 2,  14,   2,   8,      0, 0,  0,  0},
    {"Q21",              "KeyBoard",                  0x50BD,      0, 0, 2,  14,   2,   8, 2,  14,   2,   8,      0, 0,  0,  0},
};
// clang-format on

template<std::size_t N>
QVector<CatalogueEntry> entries(const Line (&lines)[N])
{
    QVector<CatalogueEntry> result;
    result.reserve(int(N));
    for (const Line& line : lines) {
        CatalogueEntry entry {QString::fromLatin1(line.name), {}, QString::fromLatin1(line.deviceClass)};
        entry.row[RowField::Vid] = VendorId;
        std::copy(std::begin(line.values), std::end(line.values), entry.row.begin() + 1);
        result.append(entry);
    }
    return result;
}

} // namespace

QString manufacturer()
{
    return QStringLiteral("Tavix");
}

const QVector<CatalogueEntry>& mainGroup()
{
    static const QVector<CatalogueEntry> group = entries(MainGroup);
    return group;
}

const QVector<CatalogueEntry>& cafeGroup()
{
    static const QVector<CatalogueEntry> group = entries(CafeGroup);
    return group;
}

const CatalogueEntry* findModel(const QString& name)
{
    static const QHash<QString, const CatalogueEntry*> byName = [] {
        QHash<QString, const CatalogueEntry*> result;
        for (const QVector<CatalogueEntry>* group : {&mainGroup(), &cafeGroup()}) {
            for (const CatalogueEntry& entry : *group)
                result.insert(entry.name, &entry);
        }
        return result;
    }();
    return byName.value(name);
}

const QVector<FactoryRule>& factoryRules()
{
    static const QVector<FactoryRule> rules {
        {QStringLiteral("MouseForNordic54"), false, {"Vantri V1"}},
        {QStringLiteral("MouseForTelink"), false, {"Pellix P7"}},
        {QStringLiteral("MouseForWCH"), false, {"WCH Mouse"}},
        {QStringLiteral("MouseForInternetNordic54"), false, {"Ludex N8"}},
        {QString(), false, {"Ludex Screen V2", "Caldo Screen C1"}},
        {QStringLiteral("KBForTelink"), true, QStringList {diySeriesText()} + systemModeModels()},
        {QStringLiteral("KBForWCH585"), false, ch585KeyboardModels()},
    };
    return rules;
}

QString diySeriesText()
{
    return QStringLiteral("K680diy");
}

const QStringList& systemModeModels()
{
    static const QStringList models {QStringLiteral("Quenta Q75"), QStringLiteral("Quenta Q98")};
    return models;
}

const QStringList& sideLightOffModels()
{
    static const QStringList models {QStringLiteral("Quenta Q75")};
    return models;
}

const QStringList& statusLightModels()
{
    static const QStringList models {QStringLiteral("K680diy 98")};
    return models;
}

const QStringList& ch585KeyboardModels()
{
    static const QStringList models {QStringLiteral("Morvi HE65"), QStringLiteral("Morvi HE75"),
                                     QStringLiteral("Morvi HE98")};
    return models;
}

const QStringList& twelveModeKeyboards()
{
    static const QStringList models {QStringLiteral("Quenta Q75"), QStringLiteral("Quenta Q98")};
    return models;
}

const QStringList& wasdShakeKeyboards()
{
    static const QStringList models {QStringLiteral("Q41"), QStringLiteral("Q21")};
    return models;
}

const QStringList& fixedRateKeyboards()
{
    static const QStringList models = wasdShakeKeyboards()
        + QStringList {QStringLiteral("Korrin K61"), QStringLiteral("Korrin K68"), QStringLiteral("Korrin K87")};
    return models;
}

const QStringList& rapidTriggerKeyboards()
{
    static const QStringList models {QStringLiteral("Morvi HE87"), QStringLiteral("Ludex K1"),
                                     QStringLiteral("Zendra K1")};
    return models;
}

const QStringList& lowWasdThresholdKeyboards()
{
    static const QStringList models {QStringLiteral("Morvi HE75"), QStringLiteral("Morvi HE98")};
    return models;
}

const QStringList& lightControllerKeyboards()
{
    static const QStringList models {QStringLiteral("Morvi HE65"), QStringLiteral("Morvi HE75")};
    return models;
}

QString reportRateKeyboard()
{
    return QStringLiteral("Korrin K104");
}

const QStringList& sharedColorTypeKeyboards()
{
    static const QStringList models {QStringLiteral("Q41"), QStringLiteral("Q21")};
    return models;
}

const QStringList& pathReportModels()
{
    static const QStringList models {QStringLiteral("HS61"), QStringLiteral("Ludex K1")};
    return models;
}

const QStringList& alternateTargetModels()
{
    static const QStringList models {QStringLiteral("Nimbra NL1")};
    return models;
}

const QStringList& alternateOpcodeModels()
{
    static const QStringList models {QStringLiteral("Korrin K87")};
    return models;
}

QString officeSeriesPrefix()
{
    return QStringLiteral("Lumo Office");
}

QString aiKeyboardModel()
{
    return QStringLiteral("AIKeyboard");
}

QString unstoredConfigurationModel()
{
    return aiKeyboardModel();
}

const QMap<QString, QString>& regionalModelNames()
{
    static const QMap<QString, QString> names {
        {QStringLiteral("Korrin K61"), QStringLiteral("Orvel K61")},
        {QStringLiteral("Korrin K68"), QStringLiteral("Orvel K68")},
        {QStringLiteral("Korrin K87"), QStringLiteral("Orvel K87")},
        {QStringLiteral("Korrin K104"), QStringLiteral("Orvel K104")},
    };
    return names;
}

const QVector<QPair<QString, QString>>& displayNameReplacements()
{
    static const QVector<QPair<QString, QString>> replacements {
        {QStringLiteral("MASTER"), QString::fromUtf8("大师版")},
        {QStringLiteral("Pellix P5"), QString::fromUtf8("Pellix P 五键版")},
        {QStringLiteral("Pellix P3"), QString::fromUtf8("Pellix P 三键版")},
    };
    return replacements;
}

const QStringList& settingsOnlyStations()
{
    static const QStringList models {QStringLiteral("Ludex Station S1")};
    return models;
}

const QStringList& nordic52GameModels()
{
    static const QStringList models {QStringLiteral("Rivel R1 Pro"), QStringLiteral("Rivel R2 Pro"),
                                     QStringLiteral("Rivel R3 Pro"), QStringLiteral("Rivel R4 Pro")};
    return models;
}

QString ownReceiverSeries()
{
    return QStringLiteral("Oskel X9");
}

QString ownReceiverTestModel()
{
    return QStringLiteral("Sylvo S3");
}

QString ownReceiverFolder()
{
    return QStringLiteral("Dongle_TavixOne");
}

const QStringList& homeListHiddenModels()
{
    static const QStringList models {QStringLiteral("TelinkKB 2.4G"), aiKeyboardModel(),
                                     QStringLiteral("TelinkMS 2.4G")};
    return models;
}

QString adminModeKeyboardSeries()
{
    return QStringLiteral("Ludex K");
}

QString stationMouseSeries()
{
    return QStringLiteral("Caldo M");
}

QString sensorTestModel()
{
    return ownReceiverTestModel();
}

QString legacyTelinkModel()
{
    return QStringLiteral("Quenta Q75");
}

QString legacyTelinkReceiverFolder()
{
    return QStringLiteral("Dongle_Telink_Legacy");
}

QString asyncReadFragment()
{
    return QStringLiteral("Ludex N");
}

const QStringList& excludedModels()
{
    static const QStringList models {
        QStringLiteral("Ludex Link L1"),   QStringLiteral("Ludex Link L0"),   QStringLiteral("Astrel Test Jig"),
        QStringLiteral("Vantri Test Jig"), QStringLiteral("Pellix Test Jig"), QStringLiteral("Korrin Test Jig"),
    };
    return models;
}

const QStringList& fourKReceiverModels()
{
    static const QStringList models {
        QStringLiteral("Rivel R1-4K"),
        QStringLiteral("Rivel R2-4K"),
        QStringLiteral("Rivel R3-4K"),
        QStringLiteral("Rivel R4-4K"),
    };
    return models;
}

const QStringList& pairableOfficeModels()
{
    static const QStringList models {"Lumo Office M1",  "Lumo Office M1s", "Lumo Office M2",
                                     "Lumo Office M2s", "Lumo Office M3",  "Lumo Office M3s"};
    return models;
}

const QStringList& secondBrandModels()
{
    static const QStringList models {QStringLiteral("Quenta Q75"), QStringLiteral("Quenta Q98")};
    return models;
}

QString fnFourPairingKeyboard()
{
    return QStringLiteral("Quenta Q75");
}

QString twoSlotReceiverMouse()
{
    return QStringLiteral("Pellix P2");
}

QString bluetoothMouseNameText()
{
    return QStringLiteral("Tavix BT Mouse");
}

const QStringList& layeredRemapKeyboards()
{
    static const QStringList models {
        QStringLiteral("Q41"),        QStringLiteral("Q21"),        QStringLiteral("Morvi HE65"),
        QStringLiteral("Morvi HE75"), QStringLiteral("Morvi HE87"),
    };
    return models;
}

const QStringList& internetBarKeyboards()
{
    static const QStringList models {QStringLiteral("Q41"), QStringLiteral("Q21"), QStringLiteral("Ludex K1")};
    return models;
}

QString diyLikeKeyboard()
{
    return QStringLiteral("Quenta Q75");
}

const QStringList& underShaftOnlyKeyboards()
{
    static const QStringList models {
        QStringLiteral("Q41"),        QStringLiteral("Q21"),        QStringLiteral("Morvi HE65"),
        QStringLiteral("Morvi HE75"), QStringLiteral("Korrin K87"), QStringLiteral("Korrin K104"),
    };
    return models;
}

const QStringList& sideLightKeyboards()
{
    static const QStringList models {diyLikeKeyboard(), QStringLiteral("Morvi HE87"), QStringLiteral("Ludex K1")};
    return models;
}

const QStringList& lightingCaptionKeyboards()
{
    static const QStringList models {QStringLiteral("Ludex K")};
    return models;
}

const QStringList& whiteRainbowKeyboards()
{
    static const QStringList models {QStringLiteral("Quenta Q98")};
    return models;
}

const QStringList& noPerformanceMice()
{
    static const QStringList models {
        QStringLiteral("Lumo Office M1"),  QStringLiteral("Lumo Office M1s"), QStringLiteral("Lumo Office M2"),
        QStringLiteral("Lumo Office M2s"), QStringLiteral("Lumo Office M3"),  QStringLiteral("Lumo Office M3s"),
        QStringLiteral("Lumo Office M5"),  QStringLiteral("Lumo Office M5s"), QStringLiteral("Lumo Office M7"),
        QStringLiteral("Lumo Office M7s"),
    };
    return models;
}

QString ownPerformanceNamesMouse()
{
    return QStringLiteral("Vantri V6 Pro");
}

QString officeAiMouse()
{
    return QStringLiteral("Lumo Office M7");
}

const QStringList& aiShortcutMice()
{
    static const QStringList models {officeAiMouse(), QStringLiteral("Lumo Office M7s")};
    return models;
}

QString noDiyPaletteMouse()
{
    return QStringLiteral("Pellix T2");
}

const QStringList& wideDpiMice()
{
    static const QStringList texts {QStringLiteral("LUN A2"), QStringLiteral("FEN OKAZ O3"), QStringLiteral("ACE"),
                                    QStringLiteral("PAX E5")};
    return texts;
}

const QStringList& nordic54Editions()
{
    static const QStringList words {QStringLiteral("MAX"), QStringLiteral("Air"), QStringLiteral("V2"),
                                    QStringLiteral("ACE")};
    return words;
}

const QStringList& plainSecondVersionSeries()
{
    static const QStringList series {QStringLiteral("Oskel X4"), QStringLiteral("Sylvo S2")};
    return series;
}

const QStringList& auxKeySlotModels()
{
    static const QStringList models {QStringLiteral("Pellix T7")};
    return models;
}

const QStringList& threeSilentHeightMice()
{
    static const QStringList models {QStringLiteral("Astrel A5"), QStringLiteral("Astrel A5 Pro"),
                                     QStringLiteral("Astrel A7"), QStringLiteral("Astrel R3 Lite")};
    return models;
}

const QStringList& otherGlassSensorMice()
{
    static const QStringList texts {QStringLiteral("Vantri V7 MAX"), QStringLiteral("Oskel X12 MAX"),
                                    QStringLiteral("Sylvo S7 MAX")};
    return texts;
}

QString internetBarSeriesPrefix()
{
    return QStringLiteral("Ludex");
}

QString internetBarReceiverFolder()
{
    return QStringLiteral("Dongle_Ludex");
}

QString wirelessResetOfficeModel()
{
    return QStringLiteral("Pellix P6");
}

const QStringList& hidUpdateMethodMice()
{
    static const QStringList tokens {QStringLiteral("Kestrel L15")};
    return tokens;
}

const QStringList& reportRatePanelKeyboards()
{
    static const QStringList models {QStringLiteral("K680diy 61"), QStringLiteral("K680diy 68"),
                                     QStringLiteral("K680diy 75"), QStringLiteral("K680diy 87")};
    return models;
}

const QStringList& noSleepTimeKeyboards()
{
    static const QStringList models {QStringLiteral("Q41"), QStringLiteral("Q21"), QStringLiteral("Ludex K1")};
    return models;
}

ProductIdRange lightBootLoaderRange()
{
    return {0x508C, 0x508D};
}

const Nordic52BootLoaders& nordic52BootLoaders()
{
    static const Nordic52BootLoaders ids {0x5FA0, {0x6FA0, 0x6FA1}, {0x6FA2, 0x6FA3}};
    return ids;
}

const QStringList& nordic52FirstPairTokens()
{
    static const QStringList tokens {QStringLiteral("Rivel R1"), QStringLiteral("Rivel R2")};
    return tokens;
}

QByteArray cmediaOtaIdentification()
{
    return QByteArray::fromHex("5441564958a5c3");
}

unsigned short cmediaReceiverPid()
{
    return 0x6F16;
}

const QStringList& underSwitchOverviewKeyboards()
{
    static const QStringList texts {diySeriesText(), diyLikeKeyboard()};
    return texts;
}

const QStringList& dualRateMice()
{
    static const QStringList models {QStringLiteral("Vantri V3 Duo"), QStringLiteral("Vantri V5 Duo"),
                                     QStringLiteral("Oskel X6 Duo"), QStringLiteral("Sylvo S3 Duo"),
                                     QStringLiteral("Pellix T5 Duo")};
    return models;
}

const QStringList& lowLiftOffMice()
{
    static const QStringList models {QStringLiteral("Oskel X8 Glide"), QStringLiteral("Sylvo S5 Glide")};
    return models;
}

const QStringList& basicOnlyStations()
{
    static const QStringList models {QStringLiteral("Caldo Dock Basic")};
    return models;
}

const QStringList& plainStations()
{
    static const QStringList models {QStringLiteral("Caldo Dock D3"), QStringLiteral("Caldo Dock D3 Lite")};
    return models;
}

unsigned short wchBootLoaderPid()
{
    return 0x5FB0;
}

const QVector<unsigned short>& ch585SingleBankPids()
{
    static const QVector<unsigned short> ids {0x506A, 0x5FB1, 0x5FB2, 0x5FB3};
    return ids;
}

const NearLinkLoaders& nearLinkLoaders()
{
    static const NearLinkLoaders ids {0x5FC0, 0x5FC1, 0x5FC2, 0x5FC3, 0x1111, 0xFF04};
    return ids;
}

const QStringList& factoryRollerTypeMice()
{
    static const QStringList texts {QStringLiteral("Air"),    QStringLiteral("LUN A2"), QStringLiteral("FEN OKAZ O3"),
                                    QStringLiteral("PAX E5"), QStringLiteral("ACE"),    QStringLiteral("Thessa Q9")};
    return texts;
}

QString factoryPlainRollerMice()
{
    return QStringLiteral("MAX");
}

QString factorySeriesText()
{
    return QStringLiteral("XQ");
}

bool isAlternateTargetModel(const QString& name)
{
    return alternateTargetModels().contains(name);
}

bool isAlternateOpcodeModel(const QString& name)
{
    return alternateOpcodeModels().contains(name);
}

} // namespace ModelData
