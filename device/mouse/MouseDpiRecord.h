#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QVariantMap>

#include <optional>

// The mouse's DPI levels as its two records keep them, and the DPI map the
// pages speak ("DPIListX", "DPIListY", "CurDpiGear" and "Size", levels
// 1-based). The X record holds seven 16-bit X values, the level count − 1, a
// zero byte, the current level (0-based) and three bytes of the light-mode
// word; the Y record seven Y values and two zero bytes. Levels past the count
// hold 800.
namespace MouseDpiRecord {

constexpr int MaxLevels = 7;
constexpr int XRecordSize = 20;
constexpr int YRecordSize = 16;
constexpr int KeptSize = 3;

struct Records
{
    QByteArray x;
    QByteArray y;
};

// None for a count outside 1-7, a list longer than seven or a current level
// outside the count: the records have room for seven levels.
TAVIX_DEVICE_EXPORT std::optional<Records> encode(const QVariantMap& map, const QByteArray& kept);
// None when the stored count is not 1-7 (unwritten memory, for one) or a
// record is too short for it.
TAVIX_DEVICE_EXPORT std::optional<QVariantMap> decode(const QByteArray& x, const QByteArray& y);

} // namespace MouseDpiRecord
