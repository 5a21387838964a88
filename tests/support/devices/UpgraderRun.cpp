#include "UpgraderRun.h"

#include "transport/TransportTiming.h"
#include "upgrade/FirmwareUpgrade.h"
#include "upgrade/UpgradeTiming.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

UpgraderRun::UpgraderRun(FirmwareUpgrade& upgrader, const QString& imageFolder)
    : m_upgrader(upgrader)
    , m_alive(&upgrader)
    , m_end(upgrader)
{
    if (!imageFolder.isEmpty()) {
        upgrader.imagePaths = {{QStringLiteral("binPath"), imageFolder},
                               {QStringLiteral("configPath"), QCoreApplication::applicationDirPath()}};
        upgrader.imageCount = 2;
    }
    m_log.watch(&upgrader, &FirmwareUpgrade::emitSendUpdateProgress, QStringLiteral("progress"));
    m_log.watch(&upgrader, &FirmwareUpgrade::emitUpdateFinished, QStringLiteral("finished"));
    m_log.watch(&upgrader, &FirmwareUpgrade::updateError, QStringLiteral("error"));
}

UpgraderRun::~UpgraderRun()
{
    if (!m_alive)
        return;
    m_alive->running = false;
    m_alive->exit(0);
    m_alive->wait();
    // Returns at once; it orders the thread's writes for the thread checker.
    m_end.wait(0);
}

bool UpgraderRun::run(int timeoutMs)
{
    m_upgrader.running = true;
    m_upgrader.start();
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_end.wait(5)) {
        QCoreApplication::processEvents();
        if (deadline.hasExpired())
            return false;
    }
    // The reports queued to this thread before the end.
    QCoreApplication::sendPostedEvents();
    return true;
}

QList<int> UpgraderRun::progress() const
{
    QList<int> values;
    for (const QVariantList& arguments : m_log.arguments(QStringLiteral("progress")))
        values.append(arguments.at(0).toInt());
    return values;
}

QStringList UpgraderRun::errors() const
{
    QStringList texts;
    for (const QVariantList& arguments : m_log.arguments(QStringLiteral("error")))
        texts.append(arguments.at(0).toString() + QLatin1Char(' ') + arguments.at(1).toString());
    return texts;
}

QByteArray UpgraderRun::imageOf(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char(i * 7 + i / 251 + 1);
    return image;
}

void UpgraderRun::shortenWaits()
{
    UpgradeTiming upgrade = UpgradeTiming::current();
    upgrade.ch585BootPauseMs = 30;
    upgrade.wchLookPauseMs = upgrade.wchBootPauseMs = upgrade.wchLoaderLookPauseMs = 30;
    upgrade.ch585LookPauseMs = upgrade.screenLookPauseMs = 30;
    upgrade.wchOpenRetryPauseMs = upgrade.wchOpenedPauseMs = upgrade.ch585OpenedPauseMs = 5;
    upgrade.screenOpenedPauseMs = 5;
    UpgradeTiming::setForTest(upgrade);
    TransportTiming reads = TransportTiming::current();
    reads.inputReadMs = 300;
    TransportTiming::setForTest(reads);
}
