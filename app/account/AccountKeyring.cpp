#include "AccountKeyring.h"

#include <qt5keychain/keychain.h>

#include <QDebug>
#include <QObject>

namespace AccountKeyring {
namespace {

const QString Service = QStringLiteral("TavixDriver account");

} // namespace

void readPassword(const QString& user, QObject* context, std::function<void(const QString&)> done)
{
    if (user.isEmpty()) {
        done({});
        return;
    }
    auto* job = new QKeychain::ReadPasswordJob(Service);
    job->setAutoDelete(true);
    job->setKey(user);
    QObject::connect(job, &QKeychain::Job::finished, context, [done = std::move(done)](QKeychain::Job* finished) {
        if (finished->error() != QKeychain::NoError) {
            qDebug().noquote() << "AccountKeyring: no saved password:" << finished->errorString();
            done({});
            return;
        }
        done(static_cast<QKeychain::ReadPasswordJob*>(finished)->textData());
    });
    job->start();
}

} // namespace AccountKeyring
