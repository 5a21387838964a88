#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>

#include <functional>

class BleBackend;

// A bounded wait of the Bluetooth LE code that keeps the calling thread's
// events running. The deadline counts from construction. finish() and
// cancel() may come before run(), from a slot that ran early; run() then
// returns at once.
class TAVIX_DEVICE_EXPORT BleWait : public QObject
{
public:
    enum class Outcome { Finished, TimedOut, Canceled };

    explicit BleWait(int timeoutMs);

    void finish();
    void cancel();

    Outcome run();
    // Also ends, as Finished, once ready() holds; asked at once and then
    // every pollMs.
    Outcome runUntil(const std::function<bool()>& ready, int pollMs);
    // Waits for the adapter to be powered on; false at once when there is
    // no adapter.
    bool runUntilPoweredOn(BleBackend& backend);

private:
    void end(Outcome outcome);

    QDeadlineTimer m_deadline;
    QEventLoop m_loop;
    Outcome m_outcome = Outcome::TimedOut;
    bool m_ended = false;
};
