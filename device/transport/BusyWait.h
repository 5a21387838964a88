#pragma once

#include <QElapsedTimer>

// Spins on the monotonic clock instead of sleeping: the device protocol
// wants gaps exact to the microsecond, which a sleep does not give.
inline void busyWaitMicroseconds(int microseconds)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 until = qint64(microseconds) * 1000;
    while (clock.nsecsElapsed() < until) { }
}
