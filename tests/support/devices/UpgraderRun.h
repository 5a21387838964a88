#pragma once

#include "SignalLog.h"
#include "ThreadEnd.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include "upgrade/FirmwareUpgrade.h"

// Runs an upgrader on its own thread to its end, as the device object starts
// it, and records its three reports as a receiver on the test's thread sees
// them. The test's events keep turning while it waits.
//
//     FirmwareUpgradeWCH upgrader(info, "wired");
//     UpgraderRun run(upgrader, folder);
//     QVERIFY(run.run());
//     QCOMPARE(run.progress(), (QList<int> {25, 50, 75, 100, 100}));
class UpgraderRun
{
public:
    // With a folder, the upgrader takes its image from there ("binPath");
    // without one, its image paths are left as the test set them.
    explicit UpgraderRun(FirmwareUpgrade& upgrader, const QString& imageFolder = QString());
    ~UpgraderRun();

    // Starts the thread and waits for it to end; false when it did not.
    bool run(int timeoutMs = 30000);

    QList<int> progress() const;
    // "code message" of each error.
    QStringList errors() const;
    int finished() const { return m_log.count(QStringLiteral("finished")); }
    // One end and no error.
    bool completed() const { return errors().isEmpty() && finished() == 1; }
    // This one error and no end.
    bool failedWith(int code, const QString& message) const
    {
        return errors() == QStringList {QString::number(code) + QLatin1Char(' ') + message} && finished() == 0;
    }

    // An image of size bytes that repeats no short pattern.
    static QByteArray imageOf(int size);
    // The loader upgraders' pauses and the answer wait, short for tests.
    static void shortenWaits();

private:
    FirmwareUpgrade& m_upgrader;
    // The run may outlive an upgrader that was a local of the test.
    QPointer<FirmwareUpgrade> m_alive;
    ThreadEnd m_end;
    SignalLog m_log;
};
