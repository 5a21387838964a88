#include "AccountKeyring.h"

#include <qt5keychain/keychain.h>

#include <QDebug>
#include <QObject>
#include <QPointer>

namespace AccountKeyring {
namespace {

const QString Service = QStringLiteral("TavixDriver account");

// The system keyring through QtKeychain, which runs its jobs one after the
// other.
class SystemStore : public Store
{
public:
    void read(const QString& user, ReadDone done) override
    {
        auto* job = new QKeychain::ReadPasswordJob(Service);
        job->setKey(user);
        run(job, [done = std::move(done)](QKeychain::Job* finished) {
            done(finished->error() == QKeychain::NoError
                     ? static_cast<QKeychain::ReadPasswordJob*>(finished)->textData()
                     : QString());
        });
    }

    void write(const QString& user, const QString& password, WriteDone done) override
    {
        auto* job = new QKeychain::WritePasswordJob(Service);
        job->setKey(user);
        job->setTextData(password);
        run(job, [done = std::move(done)](QKeychain::Job* finished) {
            done(finished->error() == QKeychain::NoError);
        });
    }

    void remove(const QString& user, WriteDone done) override
    {
        auto* job = new QKeychain::DeletePasswordJob(Service);
        job->setKey(user);
        run(job, [done = std::move(done)](QKeychain::Job* finished) {
            done(finished->error() == QKeychain::NoError || finished->error() == QKeychain::EntryNotFound);
        });
    }

private:
    static void run(QKeychain::Job* job, std::function<void(QKeychain::Job*)> finish)
    {
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        QObject::connect(job, &QKeychain::Job::finished, job, [finish = std::move(finish)](QKeychain::Job* finished) {
            if (finished->error() != QKeychain::NoError && finished->error() != QKeychain::EntryNotFound)
                qDebug().noquote() << "AccountKeyring: the keyring did not answer:" << finished->errorString();
            finish(finished);
        });
        job->start();
    }
};

Store* testStore = nullptr;

Store& store()
{
    static SystemStore system;
    return testStore ? *testStore : system;
}

// done, on context's thread, unless context went first.
template<typename Done, typename Value>
void answer(QObject* context, const Done& done, const Value& value)
{
    if (!done)
        return;
    QPointer<QObject> guard(context);
    QMetaObject::invokeMethod(
        context,
        [guard, done, value] {
            if (guard)
                done(value);
        },
        Qt::QueuedConnection);
}

} // namespace

void readPassword(const QString& user, QObject* context, ReadDone done)
{
    if (user.isEmpty()) {
        answer(context, done, QString());
        return;
    }
    store().read(user, [context = QPointer<QObject>(context), done](const QString& password) {
        if (context)
            answer(context.data(), done, password);
    });
}

void writePassword(const QString& user, const QString& password, QObject* context, WriteDone done)
{
    if (user.isEmpty() || password.isEmpty()) {
        answer(context, done, false);
        return;
    }
    store().write(user, password, [context = QPointer<QObject>(context), done](bool ok) {
        if (!ok)
            qCritical().noquote() << "AccountKeyring: the password could not be kept; the next start signs in anew";
        if (context)
            answer(context.data(), done, ok);
    });
}

void removePassword(const QString& user, QObject* context, WriteDone done)
{
    if (user.isEmpty()) {
        answer(context, done, true);
        return;
    }
    store().remove(user, [context = QPointer<QObject>(context), done](bool ok) {
        if (!ok)
            qCritical().noquote() << "AccountKeyring: the kept password could not be removed";
        if (context)
            answer(context.data(), done, ok);
    });
}

void setStoreForTests(Store* store)
{
    testStore = store;
}

} // namespace AccountKeyring
