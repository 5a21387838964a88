#pragma once

#include "keyremap/KeyEventTap.h"

// A key tap the test drives: installed while it lives, it reports the raw
// events the test sends, as the system's tap would, while a listener has it
// enabled. It can also refuse to be enabled, as a system without the
// permission to observe input does.
//
//     FakeKeyEventTap tap;
//     ListenHandler listener;
//     listener.startListener();
//     tap.keyDown(0x00); // A
class FakeKeyEventTap : public KeyEventTap
{
public:
    FakeKeyEventTap();
    ~FakeKeyEventTap() override;

    bool enable(const Callback& callback) override;
    void disable() override;

    bool isEnabled() const { return bool(m_callback); }
    void setRefused(bool refused) { m_refused = refused; }

    // Reported only while enabled.
    void send(const Event& event);
    void keyDown(int keyCode) { send({KeyDown, keyCode, 0, 0}); }
    void keyUp(int keyCode) { send({KeyUp, keyCode, 0, 0}); }
    void flagsChanged(int keyCode, qint64 flags) { send({FlagsChanged, keyCode, flags, 0}); }
    void mouse(int type, int buttonNumber = 0) { send({type, 0, 0, buttonNumber}); }

private:
    Callback m_callback;
    bool m_refused = false;
};
