#pragma once

// The rule of the QML-facing setters: store and report a change only when
// the value differs, so a notify signal never fires for nothing.
template<typename T>
bool assignIfChanged(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}
