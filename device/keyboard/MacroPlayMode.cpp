#include "MacroPlayMode.h"

#include "core/DeviceLog.h"

namespace {

constexpr int MaxRepetitions = MacroPlayMode::ToggleWord - 1;

} // namespace

int MacroPlayMode::modeOf(quint16 word)
{
    switch (word) {
    case ToggleWord:
        return Toggle;
    case WhilePressedWord:
        return WhilePressed;
    default:
        return Repeat;
    }
}

std::optional<quint16> MacroPlayMode::repeatWord(int repetitions)
{
    if (repetitions < 0 || repetitions > MaxRepetitions) {
        qCDebug(lcDevice) << "A macro cannot repeat" << repetitions << "times";
        return std::nullopt;
    }
    return quint16(repetitions);
}
