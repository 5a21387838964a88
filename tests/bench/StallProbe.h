#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QEventLoop;

// A timer on the GUI thread that ticks every 5 ms and keeps the longest gap
// between two ticks: the longest the window could not draw or take input.
// Every wait of the benchmark runs the event loop through it; QTest's waits
// sleep between their rounds and would show as stalls of their own.
class StallProbe
{
public:
    static constexpr int TickMs = 5;

    StallProbe();
    ~StallProbe();
    StallProbe(const StallProbe&) = delete;
    StallProbe& operator=(const StallProbe&) = delete;

    // Forgets the gaps so far; the next one counts from now.
    void restart();
    // The longest gap since restart(), in milliseconds.
    int longestMs() const;

    // Runs the event loop until done() holds, checked at each tick; false
    // when timeoutMs passed first.
    bool until(const std::function<bool()>& done, int timeoutMs);
    // Runs the event loop for ms.
    void pass(int ms);

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTickNs = 0;
    qint64 m_longestNs = 0;
    std::function<bool()> m_done;
    QEventLoop* m_loop = nullptr;
};
