#include "KeyEventTap.h"

#include "WindowKeyEventTap.h"

#include <array>

namespace {

KeyEventTap* s_installed = nullptr;

// The macOS modifier keys: the device-dependent bit of each key, and the bit
// that any key of its kind sets.
struct ModifierKey
{
    int keyCode;
    quint32 ownMask;
    quint32 kindMask;
};

constexpr quint32 AlphaShiftMask = 0x10000;
constexpr quint32 ShiftMask = 0x20000;
constexpr quint32 ControlMask = 0x40000;
constexpr quint32 AlternateMask = 0x80000;
constexpr quint32 CommandMask = 0x100000;
constexpr quint32 SecondaryFnMask = 0x800000;

constexpr std::array<ModifierKey, 10> ModifierKeys = {{
    {0x38, 0x00002, ShiftMask},               // Shift
    {0x3C, 0x00004, ShiftMask},               // right Shift
    {0x3B, 0x00001, ControlMask},             // Control
    {0x3E, 0x02000, ControlMask},             // right Control
    {0x3A, 0x00020, AlternateMask},           // Option
    {0x3D, 0x00040, AlternateMask},           // right Option
    {0x37, 0x00008, CommandMask},             // Command
    {0x36, 0x00010, CommandMask},             // right Command
    {0x39, AlphaShiftMask, AlphaShiftMask},   // Caps Lock
    {0x3F, SecondaryFnMask, SecondaryFnMask}, // Fn
}};

const ModifierKey* modifierKey(qint64 keyCode)
{
    for (const ModifierKey& key : ModifierKeys) {
        if (key.keyCode == keyCode)
            return &key;
    }
    return nullptr;
}

} // namespace

quint32 KeyEventTap::modifierMask(qint64 keyCode)
{
    const ModifierKey* key = modifierKey(keyCode);
    return key ? key->ownMask : 0;
}

quint32 KeyEventTap::modifierFlags(qint64 keyCode)
{
    const ModifierKey* key = modifierKey(keyCode);
    return key ? key->ownMask | key->kindMask : 0;
}

KeyEventTap* KeyEventTap::instance()
{
    return s_installed ? s_installed : WindowKeyEventTap::shared();
}

void KeyEventTap::install(KeyEventTap* tap)
{
    s_installed = tap;
}
