#pragma once

#include "SignalLog.h"
#include "core/BaseDevice.h"
#include "core/DeviceTiming.h"

#include <QList>
#include <QPair>
#include <QTest>

// What a mouse signalled on a status report, in order: the signal's name
// and argument.
using Signals = QList<QPair<QString, QVariant>>;

// Records the signals a mouse's status reports may send.
inline void watchStatusSignals(SignalLog* log, const BaseDevice* mouse)
{
    log->watch(mouse, &BaseDevice::emitConfigChange, "config");
    log->watch(mouse, &BaseDevice::emitDpiChange, "dpi");
    log->watch(mouse, &BaseDevice::emitReturnRateChange, "rate");
    log->watch(mouse, &BaseDevice::emitBattreyChange, "battery");
    log->watch(mouse, &BaseDevice::emitCustomChange, "custom");
}

// Checks that log holds exactly expected, names and first arguments. When
// nothing is expected it first waits out a configuration name's delay, so
// a late signal is seen. The caller returns on QTest::currentTestFailed().
inline void compareStatusSignals(const SignalLog& log, const Signals& expected)
{
    QStringList names;
    for (const auto& entry : expected)
        names.append(entry.first);
    if (names.isEmpty())
        QTest::qWait(DeviceTiming::DefaultProfileNameDelayMs + 100);
    else
        QTRY_COMPARE(log.names(), names);
    QCOMPARE(log.names(), names);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(log.entries().at(i).arguments.at(0), expected[i].second);
}

// The configuration, DPI level and report rate a probe mouse has cached.
template<typename Probe>
QList<int> cachedStatus(Probe& mouse)
{
    return {mouse.cachedConfig(), mouse.cachedDpiLevel(), mouse.cachedReturnRate()};
}
