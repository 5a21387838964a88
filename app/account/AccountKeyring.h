#pragma once

#include <QString>

#include <functional>

class QObject;

// The account password in the system keyring, never in the settings file.
// Where no keyring answers, there is no password and the user signs in again.
namespace AccountKeyring {

// Looks the password of user up and calls done with it, or with an empty
// text when there is none; done runs later on context's thread, never after
// context is gone.
void readPassword(const QString& user, QObject* context, std::function<void(const QString&)> done);

} // namespace AccountKeyring
