#include "SwitchTally.h"

#include "core/BaseDevice.h"
#include "dataengine/ReadDataHandler.h"

#include <algorithm>
#include <mutex>

// Shared with the requests handed on, which the engine may serve or drop
// after the tally is gone.
struct SwitchTally::Counts
{
    using Clock = std::chrono::steady_clock;

    // The place of the request among those of its kind asked.
    int ask(Kind kind, Clock::time_point at)
    {
        const std::lock_guard<std::mutex> guard(lock);
        const int place = asked[index(kind)]++;
        if (kind == Kind::Switch && (place == 0 || at < firstSwitch))
            firstSwitch = at;
        return place;
    }
    void handedOn(Kind kind, Clock::time_point at)
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (kind == Kind::Switch)
            lastSwitch = std::max(lastSwitch, at);
    }
    void serve(Kind kind, int place)
    {
        const std::lock_guard<std::mutex> guard(lock);
        served.append({kind, place});
    }
    static int index(Kind kind) { return kind == Kind::Switch ? 0 : 1; }

    mutable std::mutex lock;
    int asked[2] = {0, 0};
    QVector<Served> served;
    Clock::time_point firstSwitch;
    Clock::time_point lastSwitch;
};

void SwitchTally::handOn(ReadDataHandler& engine, BaseDevice& device, const std::shared_ptr<Counts>& counts,
                         std::function<void()> request, const RequestEffect& effect)
{
    using Clock = std::chrono::steady_clock;
    if (!effect.isDeviceSwitch() && !effect.afterSwitch()) {
        engine.runForDevice(&device, std::move(request), effect);
        return;
    }
    const Kind kind = effect.isDeviceSwitch() ? Kind::Switch : Kind::NameRead;
    const int place = counts->ask(kind, Clock::now());
    engine.runForDevice(
        &device,
        [counts, kind, place, request = std::move(request)] {
            counts->serve(kind, place);
            request();
        },
        effect);
    counts->handedOn(kind, Clock::now());
}

SwitchTally::SwitchTally(ReadDataHandler& engine, BaseDevice& device)
    : m_counts(std::make_shared<Counts>())
{
    device.setRequestRunner(
        [&engine, &device, counts = m_counts](BaseDevice::DeviceRequest request, const RequestEffect& effect) {
            handOn(engine, device, counts, std::move(request), effect);
        });
}

int SwitchTally::asked(Kind kind) const
{
    const std::lock_guard<std::mutex> guard(m_counts->lock);
    return m_counts->asked[Counts::index(kind)];
}

int SwitchTally::served(Kind kind) const
{
    const QVector<Served> all = served();
    return int(std::count_if(all.cbegin(), all.cend(), [kind](const Served& one) { return one.kind == kind; }));
}

QVector<SwitchTally::Served> SwitchTally::served() const
{
    const std::lock_guard<std::mutex> guard(m_counts->lock);
    return m_counts->served;
}

std::chrono::steady_clock::duration SwitchTally::switchSpan() const
{
    const std::lock_guard<std::mutex> guard(m_counts->lock);
    return m_counts->lastSwitch - m_counts->firstSwitch;
}
