#pragma once

#include "DevicePageWindow.h"
#include "SimNordic54Mouse.h"

// The main window with one simulated nRF54 mouse plugged in, for the window
// tests of the mouse pages.
//
//     MousePageWindow window;
//     QVERIFY(window.start("Oskel X1", "wireless"));
//     QVERIFY(window.openPage(SettingsModule));
//     window.click(window.shown("sleepTimeSlider"), 0.75);
class MousePageWindow : public DevicePageWindow
{
public:
    SimNordic54Mouse& mouse() const { return *m_mouse; }

protected:
    void takeAtHand(SimHidBackend& hid, const QString& model, const QString& connectType) override
    {
        m_mouse = std::make_unique<SimNordic54Mouse>(hid, model, connectType, SimModel::DefaultPath,
                                                     SimNordic54Mouse::Nordic54Areas, SimModel::AtHand);
    }
    void plugIn() override { m_mouse->plugIn(); }
    void unplug() override { m_mouse.reset(); }
    QString devicePath() const override { return m_mouse->path(); }
    int deviceType() const override { return 1; }

private:
    std::unique_ptr<SimNordic54Mouse> m_mouse;
};
