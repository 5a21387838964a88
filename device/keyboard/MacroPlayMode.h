#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QtGlobal>

#include <optional>

// How a macro plays, kept in one 16-bit word by macro records and by the key
// records that start a macro: mode 1 repeats it the word's count of times;
// modes 2 (the key switches playing on and off) and 3 (it plays while the key
// is held) have words of their own.
namespace MacroPlayMode {

constexpr int Repeat = 1;
constexpr int Toggle = 2;
constexpr int WhilePressed = 3;
constexpr quint16 ToggleWord = 0xFFFE;
constexpr quint16 WhilePressedWord = 0xFFFF;

TAVIX_DEVICE_EXPORT int modeOf(quint16 word);
// The word of mode 1; none for a count that would read back as another mode
// (above 65533) or none at all.
TAVIX_DEVICE_EXPORT std::optional<quint16> repeatWord(int repetitions);

} // namespace MacroPlayMode
