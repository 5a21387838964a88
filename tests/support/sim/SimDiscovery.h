#pragma once

#include "SignalLog.h"
#include "SimBleBackend.h"
#include "SimHidBackend.h"
#include "SimModel.h"
#include "SimReceiver.h"
#include "SimUsbRegistry.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <list>
#include <memory>

class BaseDevice;
class DeviceHandler;
class DeviceInfo;
class FakeDevice;
class JoinableThread;

// The program's discovery running over the simulated USB and Bluetooth LE
// backends: a test plugs catalogue models in and out while its thread polls,
// and reads the records it keeps. The records' device objects are fake
// devices unless the library's factory is asked for; "list" in the log
// counts the record list's changes.
//
//     SimDiscovery d;
//     d.plug("Astrel A1", "wired", "/dev/hidraw-sim0");
//     QTRY_COMPARE_WITH_TIMEOUT(d.recordNames(), QStringList {"Astrel A1"}, SimDiscovery::ScanTimeoutMs);
struct SimDiscovery
{
    // UnservedLibrary: the library's devices, which no engine serves, as
    // discovery without the window's device list leaves them.
    enum Factory { Fake, Library, UnservedLibrary };

    // Long enough for any scan to have run, short beside a test's time-out.
    static constexpr int ScanTimeoutMs = 3000;

    explicit SimDiscovery(int mode = 1, Factory factory = Fake);
    ~SimDiscovery();

    SimModel& plug(const QString& model, const QString& connectType, const QString& path);
    // A model of a family with a fixture of its own (SimNordic54Mouse).
    template<typename Sim>
    Sim& plugFamily(const QString& model, const QString& connectType, const QString& path)
    {
        auto sim = std::make_unique<Sim>(hid, model, connectType, path);
        Sim& plugged = *sim;
        families.push_back(std::move(sim));
        return plugged;
    }
    // The model's receiver as a pairing thread meets it (SimReceiver).
    SimReceiver& plugReceiver(const QString& model, int framingChip, const QString& path);

    QList<DeviceInfo*> records() const;
    QStringList recordNames() const;
    FakeDevice* deviceOf(int record) const;
    // The first scan has run (nothing was plugged).
    void settle() const;

    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    SimBleBackend ble;
    std::list<SimModel> sims;
    std::list<std::unique_ptr<SimModel>> families;
    std::list<SimReceiver> receivers;
    std::unique_ptr<DeviceHandler> handler;
    // Every device object made, and those made through the fake factory.
    QList<QPointer<BaseDevice>> devices;
    QList<QPointer<FakeDevice>> made;
    // As a page would: while true the devices of vanished records are held,
    // so their records stay, and are freed at a scan after it turns false.
    bool pagesHoldDevices = true;
    SignalLog log;
    // Where the library's devices' requests run.
    std::unique_ptr<JoinableThread> worker;
    std::unique_ptr<QObject> workerContext;
};
