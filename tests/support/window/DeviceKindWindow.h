#pragma once

#include "DeviceKinds.h"
#include "DevicePageWindow.h"
#include "SimModel.h"

// The main window with one simulated device of a kind plugged in.
class DeviceKindWindow : public DevicePageWindow
{
public:
    explicit DeviceKindWindow(const DeviceKind& kind)
        : m_kind(kind)
    {
    }

    // Starts it on the kind's model.
    bool start() { return DevicePageWindow::start(m_kind.model, m_kind.connectType); }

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
    const DeviceKind m_kind;
    std::shared_ptr<SimModel> m_device;
};
