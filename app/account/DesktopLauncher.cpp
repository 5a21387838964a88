#include "DesktopLauncher.h"

#include "SchemeHandlers.h"

#include "transport/HandOffLocker.h"

#include <QDesktopServices>
#include <QFutureWatcher>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QtConcurrent>

void DesktopLauncher::findSchemeHandler(const QString& scheme, QObject* context, Answer answer)
{
    const QStringList applications = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    const QStringList configs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    auto* watcher = new QFutureWatcher<bool>(context);
    QObject::connect(watcher, &QFutureWatcher<bool>::finished, context, [watcher, answer = std::move(answer)] {
        answer(watcher->result());
        watcher->deleteLater();
    });
    // Ordered: Qt's pool hands the call over under a lock the thread checker
    // cannot see.
    watcher->setFuture(QtConcurrent::run(OrderedCall(
        [scheme, applications, configs] { return SchemeHandlers::hasHandler(scheme, applications, configs); })));
}

bool DesktopLauncher::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopLauncher::openFile(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
