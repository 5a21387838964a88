#pragma once

#include "SimFirmware.h"
#include "SimHidBackend.h"

#include <QString>

#include <memory>

class BaseDevice;

// A catalogue model plugged into the simulated backend, its firmware
// answering as the device object of that model frames its requests: what a
// user plugs in. A keyboard holds what it leaves the factory with
// (KeyboardFactoryImage); a test that needs its memory blank asks for it.
// The backend must outlive it.
//
//     SimHidBackend backend;
//     SimModel keyboard(backend, "Korrin K104", "wired");
//     std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice("Korrin K104", "wired"));
//     QVERIFY(openAndWait(*device, keyboard.path()));
//
// Where the program is already looking for devices, a model whose firmware
// is set up first is taken at hand and plugged in after, as a user plugs in
// a keyboard that already holds its settings:
//
//     SimModel keyboard(backend, "Korrin K104", "wired", SimModel::DefaultPath, SimModel::AtHand);
//     keyboard.firmware.seedKeyboardProfiles(0, {});
//     keyboard.plugIn();
struct SimModel
{
    enum Arrival { PluggedIn, AtHand };
    static const QString DefaultPath;

    SimModel(SimHidBackend& backend, const QString& model, const QString& connectType,
             const QString& path = DefaultPath, Arrival arrival = PluggedIn);
    // Families keep state of their own and are owned as SimModel.
    virtual ~SimModel() = default;

    QString path() const { return device->identity().path; }
    // Plugs in a model taken at hand.
    void plugIn() { device->replug(); }
    // Its memory as if nothing had ever been written: zeros, or what the
    // fixture fills it with.
    void blank() { firmware.forgetMemory(); }
    // Every exchange takes as long as on real hardware: 4 ms wired, 10 ms
    // through a receiver or over Bluetooth LE.
    void useRealTimings();
    // The user presses a keyboard's profile button: it selects profile
    // (0-based) and reports it, in its family's status report.
    void pressProfileButton(int profile);
    // The button pressed to each profile in turn, faster than the program
    // reads the reports: they wait queued, the last one's profile selected.
    void pressProfileButtons(const QList<int>& profiles);
    // The program's requests go through until the first read of the memory
    // that holds address: it waits, and every request after it, until
    // device->holdRequests(false).
    void holdFromReadOf(quint32 address);

    std::shared_ptr<SimDevice> device;
    SimFirmware firmware;
    const QString connectType;

private:
    const QString m_model;
};

// Opens the device object by path and waits for the outcome: true when it
// opened (its listening loop starts right after).
bool openAndWait(BaseDevice& device, const QString& path, int timeoutMs = 5000);
