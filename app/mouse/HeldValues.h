#pragma once

#include <QHash>

#include <optional>

// What the device holds of the settings the user changes while the changes
// are on their way: the value shown before the first of them, then each one
// the device took. A page shows a change at once; when the last change of a
// setting on its way was refused, it shows the held value again.
template<typename Value>
class HeldValues
{
public:
    // A change of setting is asked; shown is what the page showed before.
    void asked(int setting, const Value& shown)
    {
        Held& held = m_held[setting];
        if (held.asked++ == 0)
            held.value = shown;
    }

    // The answer to a change of setting to value: what to show again, once a
    // refusal leaves no change of the setting on its way.
    std::optional<Value> answered(int setting, const Value& value, bool taken)
    {
        Held& held = m_held[setting];
        --held.asked;
        if (taken)
            held.value = value;
        if (taken || held.asked > 0)
            return std::nullopt;
        return held.value;
    }

private:
    struct Held
    {
        Value value {};
        int asked = 0;
    };
    QHash<int, Held> m_held;
};
