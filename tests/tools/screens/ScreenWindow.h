#pragma once

#include "DevicePageWindow.h"
#include "ScreenDevices.h"
#include "SimModel.h"

// The main window with one simulated device of a kind plugged in.
class ScreenWindow : public DevicePageWindow
{
public:
    explicit ScreenWindow(const ScreenDevice& kind)
        : m_kind(kind)
    {
    }

protected:
    void takeAtHand(SimHidBackend& hid, const QString& model, const QString& connectType) override
    {
        m_device = m_kind.make(hid, model, connectType);
    }
    void plugIn() override { m_device->plugIn(); }
    void unplug() override { m_device.reset(); }
    QString devicePath() const override { return m_device->path(); }
    int deviceType() const override { return m_kind.deviceType; }

private:
    const ScreenDevice m_kind;
    std::shared_ptr<SimModel> m_device;
};
