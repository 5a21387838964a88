#pragma once

#include "DevicePageWindow.h"
#include "SimModel.h"

// The main window with one simulated keyboard of a catalogue model plugged
// in, for the window tests of the keyboard pages.
//
//     KeyboardPageWindow window;
//     QVERIFY(window.start("Korrin K104", "wired", [&] {
//         window.keyboard().firmware.seedKeyboardProfiles(0, {});
//     }));
//     QVERIFY(window.openPage(PerformanceModule));
class KeyboardPageWindow : public DevicePageWindow
{
public:
    SimModel& keyboard() const { return *m_keyboard; }

protected:
    void takeAtHand(SimHidBackend& hid, const QString& model, const QString& connectType) override
    {
        m_keyboard = std::make_unique<SimModel>(hid, model, connectType, SimModel::DefaultPath, SimModel::AtHand);
    }
    void plugIn() override { m_keyboard->plugIn(); }
    void unplug() override { m_keyboard.reset(); }
    QString devicePath() const override { return m_keyboard->path(); }
    int deviceType() const override { return 0; }

private:
    std::unique_ptr<SimModel> m_keyboard;
};
