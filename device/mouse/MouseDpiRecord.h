#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QVariantMap>

#include <optional>

// The mouse's DPI levels as its two records keep them, and the DPI map the
// pages speak ("DPIListX", "DPIListY", "CurDpiGear" and "Size", levels
// 1-based). The X record holds seven 16-bit X values, the level count − 1, a
// zero byte, the current level (0-based) and three bytes of the light-mode
// word; the Y record seven Y values and two zero bytes. How the levels past
// the count are kept depends on the chip (Format).
namespace MouseDpiRecord {

constexpr int MaxLevels = 7;
constexpr int XRecordSize = 20;
constexpr int YRecordSize = 16;
constexpr int KeptSize = 3;
constexpr quint32 MaxValue = 0xFFFF;

struct Format
{
    // Levels past the count hold 800; else each list's values are stored as
    // given and the slots they do not reach hold unreachedDpi.
    bool padUnusedLevels;
    // The levels a read answers of each list: 0 for the count's.
    int listedLevels;
    // The DPI of one stored unit: a value is stored divided by it,
    // truncated.
    int dpiStep;
    quint16 unreachedDpi;
};
// The mouse base's records, and those of the NearLink mice.
constexpr Format MouseBase {true, 0, 1, 0};
constexpr Format NearLink {false, MaxLevels, 1, 0};
// The Telink mice keep 50-DPI steps; the NearLink BS21E mouse fills the
// slots past its values with 12000 DPI on its receiver links, and answers
// five levels over Bluetooth LE.
constexpr Format Telink {false, MaxLevels, 50, 0};
constexpr Format NearLink21E {false, MaxLevels, 50, 12000};
constexpr Format NearLink21EBle {false, 5, 50, 0};

struct Records
{
    QByteArray x;
    QByteArray y;
};

// False for a count outside 1-7, a list longer than seven, a current level
// outside the count or a value past 16 bits: the records have room for seven
// 16-bit levels.
TAVIX_DEVICE_EXPORT bool fits(const QVariantMap& map);
// None for levels that do not fit.
TAVIX_DEVICE_EXPORT std::optional<Records> encode(const QVariantMap& map, const QByteArray& kept,
                                                  const Format& format = MouseBase);
// Whether the X record read holds a level count of 1-7: with any other, its
// Y record is not worth reading.
TAVIX_DEVICE_EXPORT bool holdsCount(const QByteArray& x);
// None when the stored count is not 1-7 (unwritten memory, for one) or a
// record is too short for it.
TAVIX_DEVICE_EXPORT std::optional<QVariantMap> decode(const QByteArray& x, const QByteArray& y,
                                                      const Format& format = MouseBase);

} // namespace MouseDpiRecord
