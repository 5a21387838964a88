#pragma once

#include "account/AccountKeyring.h"

#include <QHash>
#include <QString>

// The system keyring for one test: passwords in memory, answered from the
// event loop as the real keyring does. Installed while it lives. Unavailable,
// it answers every call as a desktop without a keyring does: nothing kept.
class FakeKeyring : public AccountKeyring::Store
{
public:
    FakeKeyring();
    ~FakeKeyring() override;
    FakeKeyring(const FakeKeyring&) = delete;
    FakeKeyring& operator=(const FakeKeyring&) = delete;

    void setAvailable(bool available) { m_available = available; }
    // What the keyring keeps for user; empty when nothing.
    QString password(const QString& user) const { return m_passwords.value(user); }
    bool holds(const QString& user) const { return m_passwords.contains(user); }
    void setPassword(const QString& user, const QString& password) { m_passwords.insert(user, password); }
    QHash<QString, QString> passwords() const { return m_passwords; }

    void read(const QString& user, AccountKeyring::ReadDone done) override;
    void write(const QString& user, const QString& password, AccountKeyring::WriteDone done) override;
    void remove(const QString& user, AccountKeyring::WriteDone done) override;

private:
    bool m_available = true;
    QHash<QString, QString> m_passwords;
};
