#pragma once

#include <QString>
#include <QStringList>

// The device layer's messages that a whole-profile read can end with: a
// failed part's own "msg", and the words for a part read empty. The library
// keeps them in Chinese; the transfer's notice shows them translated in the
// context Context, its manager's.
namespace DeviceMessages {

inline constexpr char Context[] = "ConfigureManager";

// Every message marked for translation.
QStringList marked();

} // namespace DeviceMessages
