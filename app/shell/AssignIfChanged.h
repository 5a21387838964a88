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

// assignIfChanged followed by the object's change signal when it changed.
template<typename T, typename Object>
void assignAndNotify(T& member, const T& value, Object* object, void (Object::*changed)())
{
    if (assignIfChanged(member, value))
        emit(object->*changed)();
}
