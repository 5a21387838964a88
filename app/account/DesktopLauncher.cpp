#include "DesktopLauncher.h"

#include "SchemeHandlers.h"

#include "transport/ThreadHandOff.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

// The answer comes back through the application object, which outlives the
// pool's jobs, and reaches answer only while context is there. Handed over
// both ways where the thread checker sees it.
void DesktopLauncher::findSchemeHandler(const QString& scheme, QObject* context, Answer answer)
{
    const QStringList applications = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    const QStringList configs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    QThreadPool::globalInstance()->start(
        OrderedWork([scheme, applications, configs, guard = QPointer<QObject>(context), answer = std::move(answer)] {
            const bool found = SchemeHandlers::hasHandler(scheme, applications, configs);
            invokeOrdered(
                QCoreApplication::instance(),
                [guard, answer, found] {
                    if (guard)
                        answer(found);
                },
                Qt::QueuedConnection);
        }));
}

bool DesktopLauncher::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopLauncher::openFile(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
