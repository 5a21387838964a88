#pragma once

#include "SignalLog.h"

#include <QList>
#include <QPair>
#include <QString>

class FirmwareUpgrade;

// Runs an upgrader on its own thread to its end, as the device object starts
// it, and keeps what it reported, in order.
//
//     FirmwareUpgradeWCH upgrader(info, "wired");
//     UpgraderRun run(upgrader, folder);
//     QVERIFY(run.toEnd());
//     QCOMPARE(run.progress(), (QList<int> {25, 50, 75, 100, 100}));
class UpgraderRun
{
public:
    // The upgrader takes its image from imageFolder ("binPath").
    UpgraderRun(FirmwareUpgrade& upgrader, const QString& imageFolder);

    // Starts the thread and waits for it to end; false when it did not.
    bool toEnd(int timeoutMs = 20000);

    QList<int> progress() const;
    // Code and message of each error.
    QList<QPair<int, QString>> errors() const;
    int ends() const { return m_log.count(QStringLiteral("end")); }
    // One end and no error.
    bool completed() const { return errors().isEmpty() && ends() == 1; }
    // This one error and no end.
    bool failedWith(int code, const QString& message) const
    {
        return errors() == QList<QPair<int, QString>> {{code, message}} && ends() == 0;
    }

    // An image of size bytes that repeats no short pattern.
    static QByteArray imageOf(int size);
    // The loader upgraders' pauses and the answer wait, short for tests.
    static void shortenWaits();

private:
    FirmwareUpgrade& m_upgrader;
    SignalLog m_log;
};
