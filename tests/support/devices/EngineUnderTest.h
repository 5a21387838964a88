#pragma once

#include "FakeDevice.h"
#include "SignalLog.h"

#include "dataengine/ReadDataHandler.h"

// A started data engine serving a FakeDevice, every signal of the engine
// recorded under its own name ("emitKBSetInfoListChanged", ...).
//
//     EngineUnderTest fixture({{"DeviceType", 1}, {"ConnectType", "wireless"}});
//     fixture.device.setAnswer("getFWVersion", FakeDevice::success({{"Version", "V1.5"}}));
//     fixture.engine.setReadMsSetInfo();
//     QVERIFY(fixture.settle());
//     QCOMPARE(fixture.log.arguments("emitMsSetInfoListChanged").at(0).at(0).toMap(), ...);
struct EngineUnderTest
{
    // The device (a headset unless info says otherwise) takes these entries
    // of the device information before the engine caches it.
    explicit EngineUnderTest(const QVariantMap& info = QVariantMap(),
                             const QString& deviceName = QStringLiteral("Fake Device"));
    // Lets held calls go, so that the worker can end.
    ~EngineUnderTest();

    // Changes the device information and has the engine cache it again.
    void setInfo(const QVariantMap& info);
    // Returns once everything queued so far has been served: a whole-profile
    // read as the configuration translator asks for it, which displaces
    // nothing and answers with an error when there is nothing to read, is
    // queued last and its answer taken out of the log again. An earlier read
    // that answers with the same text must have answered before. False on a
    // time-out.
    bool settle();

    FakeDevice device;
    ReadDataHandler engine;
    SignalLog log;
};

// Waits, without running this thread's events, until the engine served what
// it was asked: its answer is left waiting for this thread. False on a
// time-out.
bool servedUnanswered(const ReadDataHandler& engine);
