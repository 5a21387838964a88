#pragma once

#include "DevicePageWindow.h"
#include "SimModel.h"
#include "SimNordic54Mouse.h"

// The main window with a simulated nRF54 mouse and a simulated keyboard of a
// catalogue model plugged in side by side, for the home page's tests over
// more than one device. The mouse is the page's device.
//
//     MouseAndKeyboardWindow window("K680diy 61");
//     QVERIFY(window.start("Oskel X1", "wireless"));
class MouseAndKeyboardWindow : public DevicePageWindow
{
public:
    explicit MouseAndKeyboardWindow(const QString& keyboardModel)
        : m_keyboardModel(keyboardModel)
    {
    }

    SimNordic54Mouse& mouse() const { return *m_mouse; }
    SimModel& keyboard() const { return *m_keyboard; }

protected:
    void takeAtHand(SimHidBackend& hid, const QString& model, const QString& connectType) override
    {
        m_mouse = std::make_unique<SimNordic54Mouse>(hid, model, connectType, SimModel::DefaultPath,
                                                     SimNordic54Mouse::Nordic54Areas, SimModel::AtHand);
        m_keyboard = std::make_unique<SimModel>(hid, m_keyboardModel, QStringLiteral("wired"),
                                                QStringLiteral("/dev/hidraw-sim1"), SimModel::AtHand);
    }
    void plugIn() override
    {
        m_mouse->plugIn();
        m_keyboard->plugIn();
    }
    void unplug() override
    {
        m_keyboard.reset();
        m_mouse.reset();
    }
    QString devicePath() const override { return m_mouse->path(); }
    int deviceType() const override { return 1; }

private:
    const QString m_keyboardModel;
    std::unique_ptr<SimNordic54Mouse> m_mouse;
    std::unique_ptr<SimModel> m_keyboard;
};
