#pragma once

#include "DevicePageWindow.h"
#include "LocalAdvertisements.h"
#include "SimModel.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class BaseDevice;
class DeviceInfo;
class StallProbe;

// The main window with the simulated devices of one benchmark scene listed
// side by side, each exchange taking as long as on a real device, and the
// home list's own waits at their real length. The servers it asks
// (advertisements, firmware versions, and what a scene adds) are local. The
// first device is the one openPage() opens.
class BenchWindow : public DevicePageWindow
{
public:
    enum class Kind { Plain, Nordic54Mouse };
    struct Device
    {
        QString model;
        QString connectType;
        Kind kind = Kind::Plain;
        // Kept at hand until plug() plugs it in.
        bool later = false;
    };

    // The wired keyboard and the wireless mouse most scenes use.
    static Device wiredKeyboard();
    static Device wirelessMouse();

    explicit BenchWindow(QVector<Device> devices);
    ~BenchWindow() override;

    // Shows the window and plugs in the devices not kept for later; false
    // when the window did not show. What setUp does to the simulated devices
    // is there before the program reads them.
    bool start(const std::function<void()>& setUp = {});
    // Plugs in device index, kept for later.
    void plug(int index);
    // Waits until every device plugged in is listed and open.
    bool listed(StallProbe& probe) const;
    // Selects device index in the home page's strip, as a click on its card
    // does; false when it is not in the strip.
    bool select(int index, StallProbe& probe);
    // Names the device's first configuration, as a user did once: a page
    // opens on a named configuration only. False when the device is not
    // listed or refused.
    bool nameConfiguration(int index, const QString& name);
    // Waits until no device exchanged anything for quietMs and the data
    // engine has nothing to serve: what a step started has run out (a
    // firmware-version read's wait, which exchanges nothing, included).
    bool quiet(StallProbe& probe, int quietMs = 300) const;

    LocalHttpServer& server() { return m_ads.server(); }
    int devices() const { return m_devices.size(); }
    SimModel& sim(int index) const { return *m_sims.at(size_t(index)); }
    // The device's record in the home list and its device object; null until
    // it is listed.
    DeviceInfo* record(int index) const;
    BaseDevice* object(int index) const;
    // The exchanges of device index made on other threads than the GUI's.
    int workerExchanges(int index) const;
    // The exchanges of every device made on the GUI thread.
    int guiExchanges() const;

protected:
    void takeAtHand(SimHidBackend& hid, const QString& model, const QString& connectType) override;
    void plugIn() override;
    void unplug() override;
    QString devicePath() const override;
    int deviceType() const override;

private:
    QString pathOf(int index) const;
    int exchangeCount() const;
    bool engineBusy() const;

    LocalAdvertisements m_ads;
    const QVector<Device> m_devices;
    std::vector<std::unique_ptr<SimModel>> m_sims;
    std::vector<bool> m_plugged;
    const Qt::HANDLE m_guiThread;
};
