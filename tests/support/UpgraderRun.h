#pragma once

#include "SignalLog.h"
#include "ThreadEnd.h"

#include "upgrade/FirmwareUpgrade.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

// Runs an upgrader on its thread, as the device starts it, and records its
// three reports as a receiver on the test's thread sees them. The test's
// events keep turning while it waits.
class UpgraderRun
{
public:
    explicit UpgraderRun(FirmwareUpgrade& upgrader)
        : m_upgrader(upgrader)
        , m_end(upgrader)
    {
        log.watch(&upgrader, &FirmwareUpgrade::emitSendUpdateProgress, QStringLiteral("progress"));
        log.watch(&upgrader, &FirmwareUpgrade::emitUpdateFinished, QStringLiteral("finished"));
        log.watch(&upgrader, &FirmwareUpgrade::updateError, QStringLiteral("error"));
    }

    ~UpgraderRun()
    {
        m_upgrader.running = false;
        m_upgrader.exit(0);
        m_upgrader.wait();
    }

    // False when the thread did not end in time.
    bool run(int timeoutMs = 30000)
    {
        m_upgrader.start();
        const QDeadlineTimer deadline(timeoutMs);
        while (!m_end.wait(5)) {
            QCoreApplication::processEvents();
            if (deadline.hasExpired())
                return false;
        }
        QCoreApplication::sendPostedEvents();
        return true;
    }

    QList<int> progress() const
    {
        QList<int> values;
        for (const QVariantList& arguments : log.arguments(QStringLiteral("progress")))
            values.append(arguments.at(0).toInt());
        return values;
    }

    // "code message" of each error.
    QStringList errors() const
    {
        QStringList texts;
        for (const QVariantList& arguments : log.arguments(QStringLiteral("error")))
            texts.append(arguments.at(0).toString() + ' ' + arguments.at(1).toString());
        return texts;
    }

    int finished() const { return log.count(QStringLiteral("finished")); }

    SignalLog log;

private:
    FirmwareUpgrade& m_upgrader;
    ThreadEnd m_end;
};
