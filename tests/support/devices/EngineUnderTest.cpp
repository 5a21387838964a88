#include "EngineUnderTest.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace {

constexpr int HeadsetDeviceType = 2;
const QString SettleSignal = QStringLiteral("readDataError");
// What the settling read answers, with and without a device; a failing read
// under test may report its own error first, which must stay in the log.
const QList<QVariantList> SettleAnswers {{QStringLiteral("The device has no settings to read.")},
                                         {QStringLiteral("No device is connected.")}};

template<typename... Args>
void watch(SignalLog& log, ReadDataHandler& engine, void (ReadDataHandler::*signal)(Args...), const char* name)
{
    log.watch(&engine, signal, QLatin1String(name));
}

} // namespace

#define WATCH(signal) watch(log, engine, &ReadDataHandler::signal, #signal)

// A headset by default: it has no profile task list, so a profile read
// answers at once that there is nothing to read.
EngineUnderTest::EngineUnderTest(const QVariantMap& info, const QString& deviceName)
    : device(deviceName)
{
    device.setInfo({{QStringLiteral("DeviceType"), HeadsetDeviceType}});
    // The writes the engine passes on are taken unless a test says otherwise.
    for (const char* write : {"setCurConfig", "inDemoMode", "exitDemoMode", "setWASDShake"})
        device.setAnswer(QLatin1String(write), true);
    WATCH(emitKeyInfoListChanged);
    WATCH(emitRollerKeyInfoListChanged);
    WATCH(emitTriggerInfoListChanged);
    WATCH(emitDynamicLightListChanged);
    WATCH(emitFixedLightListChanged);
    WATCH(emitMacroInfoListChanged);
    WATCH(emitMacroChanged);
    WATCH(emitGetMacros);
    WATCH(emitPerformanceModeChanged);
    WATCH(emitFwVersionChanged);
    WATCH(emitKBSetInfoListChanged);
    WATCH(emitWASDShakeChanged);
    WATCH(emitConfigInfoChanged);
    WATCH(emitRemapConfigChanged);
    WATCH(emitCurConfigInfoChanged);
    WATCH(emitCurLightModelChanged);
    WATCH(emitFixedCustomLightNum);
    WATCH(emitCurDPIListInfoChanged);
    WATCH(emitMsSetInfoListChanged);
    WATCH(emitStSetInfoListChanged);
    WATCH(emitHpSetInfoListChanged);
    WATCH(emitMsPerformanceChanged);
    WATCH(emitMsParameterChanged);
    WATCH(emitCurDPILevelInfoChanged);
    WATCH(emitDPIKeyInfoListChanged);
    WATCH(emitGetGlobalRTConfigID);
    WATCH(emitSetGlobalRTConfigID);
    WATCH(emitGetDgLightModelInfo);
    WATCH(emitGetSingleDgLightModelInfo);
    WATCH(emitGetDgCurLightModel);
    WATCH(emitGetImageName);
    WATCH(emitGetPlayOrderList);
    WATCH(emitGetScreenTimeList);
    WATCH(emitGetScreenBackGround);
    WATCH(emitGetBacklightSwitch);
    WATCH(emitGetMsCrossInfoChanged);
    WATCH(emitOverviewInfoChanged);
    WATCH(emitReadDeviceData);
    WATCH(readProgressChanged);
    WATCH(readDataError);
    WATCH(writeProgressChanged);
    WATCH(writeDataError);
    WATCH(profileWriteEnded);
    WATCH(keyMapsSkipped);
    WATCH(forwardedWriteError);
    setInfo(info);
    engine.start();
}

EngineUnderTest::~EngineUnderTest()
{
    device.releaseAll();
    engine.stopService();
    engine.wait();
}

void EngineUnderTest::setInfo(const QVariantMap& info)
{
    device.setInfo(info);
    engine.setDevice(&device);
}

bool EngineUnderTest::settle()
{
    const auto answers = [this] {
        const QList<QVariantList> errors = log.arguments(SettleSignal);
        return std::count_if(errors.begin(), errors.end(),
                             [](const QVariantList& error) { return SettleAnswers.contains(error); });
    };
    const auto before = answers();
    engine.getDeviceData(QStringLiteral("settle"));
    if (!QTest::qWaitFor([&] { return answers() > before; }))
        return false;
    return std::any_of(SettleAnswers.begin(), SettleAnswers.end(),
                       [this](const QVariantList& answer) { return log.dropLast(SettleSignal, answer); });
}

bool servedUnanswered(const ReadDataHandler& engine)
{
    QElapsedTimer clock;
    clock.start();
    while (engine.busy() && clock.elapsed() < 3000)
        QThread::msleep(1);
    return !engine.busy();
}
