#pragma once

#include "OpenedModel.h"

#include <QStringList>

#include <memory>

// A simulated keyboard of a catalogue model with a keyboard device object
// opened on it, anew for each test function:
//
//     void init() { QVERIFY(m_keyboard.open()); }
//     void cleanup() { m_keyboard.close(); }
template<typename Keyboard>
class OpenedKeyboard
{
public:
    bool open(const QString& model = QStringLiteral("Korrin K104"))
    {
        m_opened = std::make_unique<OpenedDevice<Keyboard>>(model, QStringLiteral("wired"));
        const bool opened = m_opened->open();
        m_openedAt = requestCount();
        return opened;
    }
    void close() { m_opened.reset(); }

    Keyboard& device() { return m_opened->device; }
    SimFirmware& firmware() { return m_opened->firmware(); }
    // The simulated keyboard, for its exchanges.
    SimDevice& simDevice() { return *m_opened->plugged.device; }
    QString path() { return m_opened->plugged.path(); }
    // The user presses the keyboard's profile button: it selects profile
    // (0-based) and reports it.
    void pressProfileButton(int profile) { m_opened->plugged.pressProfileButton(profile); }
    // Its requests wait from the read of address on (SimModel::holdFromReadOf).
    void holdFromReadOf(quint32 address) { m_opened->plugged.holdFromReadOf(address); }
    // Its memory as on a keyboard nothing was ever written to.
    void blank() { m_opened->plugged.blank(); }
    // The device-memory requests received from the first-th on.
    QStringList requestsFrom(int first) { return firmware().memoryRequests().mid(first); }
    int requestCount() { return firmware().memoryRequests().size(); }
    // Those the test made: received since the keyboard was opened.
    QStringList requestsSinceOpen() { return requestsFrom(m_openedAt); }

private:
    std::unique_ptr<OpenedDevice<Keyboard>> m_opened;
    int m_openedAt = 0;
};
