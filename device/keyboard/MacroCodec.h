#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

// A keyboard macro as the keyboard stores it, and the macro map the pages
// speak. The record is [L][cycle word] and then one unit per event, each a
// word (the delay after it times two, plus 1 for a press) and a code: 0 a
// pure delay, 0xF0-0xF4 a mouse button, 0xF7 a pointer move (three more
// bytes), any other a key. L counts the whole record.
//
// Element maps: key {"Type" 0, "KeyCode", "Action"}, mouse button {"Type" 1,
// ...}, delay {"Type" 2, "Delay"}, pointer move {"Type" 3, "X", "Y"}.
namespace MacroCodec {

constexpr int HeaderSize = 4;
constexpr int NameSize = 16;

// The record of the macro map's "PlayType", "CycleNumber", "IgnoreDelay"
// and "InfoList", at most capacity bytes. None when it does not fit, or when
// an element or the cycle count would read back as something else: a key
// code that is a delay, a button or a move, a button that is none, a cycle
// count that is a play mode's word. An empty list is the header alone.
TAVIX_DEVICE_EXPORT std::optional<QByteArray> encode(const QVariantMap& macro, int capacity);
// L, from the record's first two bytes.
TAVIX_DEVICE_EXPORT int length(const QByteArray& record);
// {"PlayType", "CycleNumber", "IgnoreDelay", "InfoList"} of the record's
// first L bytes; a unit that does not fit inside them ends the list.
TAVIX_DEVICE_EXPORT QVariantMap decode(const QByteArray& record);

// A name record: UTF-8, cut at a character boundary.
TAVIX_DEVICE_EXPORT QByteArray nameRecord(const QString& name);
// The name a record lists, empty when it holds no macro.
TAVIX_DEVICE_EXPORT QString listedName(const QByteArray& record);

} // namespace MacroCodec
