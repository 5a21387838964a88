#pragma once

#include <QVariantMap>

#include <initializer_list>

// One slot of a dynamic-keystroke record as the keyboard reads it: its code,
// every position flag 0 but those named.
QVariantMap dksSlot(int id, int code, std::initializer_list<const char*> flags);
