#pragma once

#include <QVector>

#include <chrono>
#include <functional>
#include <memory>

class BaseDevice;
class ReadDataHandler;
class RequestEffect;

// Stands between a device and the data engine serving it, to count what the
// device's own switches ask of the engine: each switch, and the read of the
// name of the configuration switched to, as asked and as served. Made once
// the engine serves the device; the engine's release of the device ends it.
class SwitchTally
{
public:
    enum class Kind { Switch, NameRead };
    // A request served, with its place among those of its kind asked.
    struct Served
    {
        Kind kind;
        int asked;
    };

    SwitchTally(ReadDataHandler& engine, BaseDevice& device);

    int asked(Kind kind) const;
    int served(Kind kind) const;
    // In the order served.
    QVector<Served> served() const;
    // From just before the first switch was handed to the engine to just
    // after the last one was: what the engine took of them, it took in this
    // span.
    std::chrono::steady_clock::duration switchSpan() const;

private:
    struct Counts;
    static void handOn(ReadDataHandler& engine, BaseDevice& device, const std::shared_ptr<Counts>& counts,
                       std::function<void()> request, const RequestEffect& effect);

    std::shared_ptr<Counts> m_counts;
};
