#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

// A macro as keyboards and mice store it, and the macro map the pages
// speak. The record is [L][cycle word] and then one unit per event, each a
// word (the delay after it times two, plus 1 for a press) and a code: 0 a
// pure delay, 0xF0-0xF4 a mouse button, 0xF7 a pointer move (three more
// bytes), 0xF8 a wheel step (seven more: five zeros, the vertical and the
// horizontal step), any other a key. L counts the whole record.
//
// Element maps: key {"Type" 0, "KeyCode", "Action"}, mouse button {"Type" 1,
// ...}, delay {"Type" 2, "Delay"}, pointer move {"Type" 3, "X", "Y"},
// horizontal and vertical wheel step {"Type" 4 or 5, "KeyCode"}.
namespace MacroCodec {

constexpr int HeaderSize = 4;
constexpr int NameSize = 16;

// What the device families store differently.
struct Policy
{
    // A second delay in a row: a pure-delay unit of its own, or added to the
    // delay before it.
    enum class DelayRun { OwnUnit, Added };
    // An empty list: the header alone, or the header and one empty unit.
    enum class EmptyList { HeaderOnly, EmptyUnit };

    // The shortest delay stored, and the one every delay becomes with
    // "IgnoreDelay".
    uint delayFloor;
    // Wheel steps get units; without, they are left out.
    bool wheelUnits;
    DelayRun delayRun;
    // The word of a move or wheel unit that ends the record without a delay.
    quint16 closingWord;
    EmptyList emptyList;
    // A move with a delay after it has bit 0 set while the last key or
    // button is held, as a drag.
    bool movesCarryPress = false;
};
// Keyboards and the mouse base.
constexpr Policy Standard {25, false, Policy::DelayRun::OwnUnit, 3, Policy::EmptyList::HeaderOnly};
// The mice that keep a macro per fixed slot: the single-bank family, the
// nRF54 and NearLink mice.
constexpr Policy MouseSlot {2, true, Policy::DelayRun::Added, 3, Policy::EmptyList::HeaderOnly};
// The Telink mice: an empty macro is one empty unit.
constexpr Policy Telink {2, true, Policy::DelayRun::Added, 3, Policy::EmptyList::EmptyUnit};
// The NearLink BS21E mouse.
constexpr Policy NearLink21E {2, true, Policy::DelayRun::Added, 3, Policy::EmptyList::HeaderOnly, true};

// The record of the macro map's "PlayType", "CycleNumber", "IgnoreDelay"
// and "InfoList", at most capacity bytes. None when it does not fit, or when
// an element or the cycle count would read back as something else: a key
// code that is a delay, a button, a move or a wheel step, a button that is
// none, a cycle count that is a play mode's word.
TAVIX_DEVICE_EXPORT std::optional<QByteArray> encode(const QVariantMap& macro, int capacity,
                                                     const Policy& policy = Standard);
// L, from the record's first two bytes.
TAVIX_DEVICE_EXPORT int length(const QByteArray& record);
// {"PlayType", "CycleNumber", "IgnoreDelay", "InfoList"} of the record's
// first L bytes; where the empty macro is an empty unit, a body of zeros
// holds no element. A unit that starts inside them and runs past them is read
// with the bytes past L as 0; a wheel step that does not fit ends the list.
TAVIX_DEVICE_EXPORT QVariantMap decode(const QByteArray& record, const Policy& policy = Standard);

// A name record: UTF-8, cut at a character boundary.
TAVIX_DEVICE_EXPORT QByteArray nameRecord(const QString& name);
// The name a record lists, empty when it holds no macro.
TAVIX_DEVICE_EXPORT QString listedName(const QByteArray& record);

} // namespace MacroCodec
