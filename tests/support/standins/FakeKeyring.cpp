#include "FakeKeyring.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

void later(std::function<void()> call)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

} // namespace

FakeKeyring::FakeKeyring()
{
    AccountKeyring::setStoreForTests(this);
}

FakeKeyring::~FakeKeyring()
{
    AccountKeyring::setStoreForTests(nullptr);
}

void FakeKeyring::read(const QString& user, AccountKeyring::ReadDone done)
{
    const QString password = m_available ? m_passwords.value(user) : QString();
    later([done = std::move(done), password] { done(password); });
}

void FakeKeyring::write(const QString& user, const QString& password, AccountKeyring::WriteDone done)
{
    if (m_available)
        m_passwords.insert(user, password);
    later([done = std::move(done), ok = m_available] { done(ok); });
}

void FakeKeyring::remove(const QString& user, AccountKeyring::WriteDone done)
{
    if (m_available)
        m_passwords.remove(user);
    later([done = std::move(done), ok = m_available] { done(ok); });
}
