#pragma once

#include "core/RequestEffect.h"

#include <QPointer>

#include <deque>
#include <functional>

class BaseDevice;
class QObject;

// Write policy: one write at a time, in the order asked; of a setting's
// writes still waiting only the last is written.
//
// The writes of settings that the user can change faster than the device
// takes them (a slider dragged, a grid clicked through): one at a time on
// the device's worker, in the order asked, and of the writes of one setting
// (one key) asked meanwhile only the last is written. A page shows each
// change at once; the answer says whether the write landed and whether it
// was the last asked of its setting, the one that decides what the device
// holds. It belongs to the receiver the answers go to.
class LatestWrite
{
public:
    using Write = std::function<bool(BaseDevice& device)>;
    using Answer = std::function<void(bool written, bool last)>;

    explicit LatestWrite(QObject* receiver)
        : m_receiver(receiver)
    {
    }
    LatestWrite(const LatestWrite&) = delete;
    LatestWrite& operator=(const LatestWrite&) = delete;

    // Without a device the write is refused at once; effect says what it
    // changes.
    void ask(BaseDevice* device, int key, Write write, const RequestEffect& effect, Answer answer);

private:
    struct Pending
    {
        int key;
        QPointer<BaseDevice> device;
        Write write;
        RequestEffect effect;
        Answer answer;
    };
    bool waits(int key) const;
    void sendNext();

    QObject* const m_receiver;
    std::deque<Pending> m_pending;
    bool m_inFlight = false;
};
