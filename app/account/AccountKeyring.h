#pragma once

#include <QString>

#include <functional>

class QObject;

// The account password in the system keyring, never in the settings file.
// Where no keyring answers, there is no password and the user signs in again.
// Every answer comes later, on context's thread, never after context is gone,
// and in the order the requests were made.
namespace AccountKeyring {

using ReadDone = std::function<void(const QString& password)>;
using WriteDone = std::function<void(bool ok)>;

// Where the passwords live: the system keyring, or a stand-in for tests.
// Each call answers exactly once, from the event loop.
class Store
{
public:
    virtual ~Store() = default;
    // done with the password, or an empty text when there is none.
    virtual void read(const QString& user, ReadDone done) = 0;
    virtual void write(const QString& user, const QString& password, WriteDone done) = 0;
    virtual void remove(const QString& user, WriteDone done) = 0;
};

// Looks the password of user up: done with it, or with an empty text.
void readPassword(const QString& user, QObject* context, ReadDone done);
// Keeps password for user; done(false) where no keyring took it.
void writePassword(const QString& user, const QString& password, QObject* context, WriteDone done = {});
// Forgets the password of user; done(true) also when none was kept.
void removePassword(const QString& user, QObject* context, WriteDone done = {});

// Makes store answer in place of the system keyring; null restores it. The
// caller keeps ownership.
void setStoreForTests(Store* store);

} // namespace AccountKeyring
