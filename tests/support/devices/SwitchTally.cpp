#include "SwitchTally.h"

#include "core/BaseDevice.h"
#include "dataengine/ReadDataHandler.h"

#include <algorithm>
#include <mutex>

// Shared with the requests handed on, which the engine may serve or drop
// after the tally is gone.
struct SwitchTally::Counts
{
    mutable std::mutex lock;
    int asked[2] = {0, 0};
    QVector<Served> served;
    std::chrono::steady_clock::time_point firstSwitch;
    std::chrono::steady_clock::time_point lastSwitch;
};

namespace {

int at(SwitchTally::Kind kind)
{
    return kind == SwitchTally::Kind::Switch ? 0 : 1;
}

} // namespace

SwitchTally::SwitchTally(ReadDataHandler& engine, BaseDevice& device)
    : m_counts(std::make_shared<Counts>())
{
    device.setRequestRunner([&engine, &device, counts = m_counts](BaseDevice::DeviceRequest request,
                                                                  const RequestEffect& effect) {
        if (!effect.isDeviceSwitch() && !effect.afterSwitch()) {
            engine.runForDevice(&device, std::move(request), effect);
            return;
        }
        const Kind kind = effect.isDeviceSwitch() ? Kind::Switch : Kind::NameRead;
        const auto before = std::chrono::steady_clock::now();
        int asked = 0;
        {
            const std::lock_guard<std::mutex> guard(counts->lock);
            asked = counts->asked[at(kind)]++;
            if (kind == Kind::Switch && (asked == 0 || before < counts->firstSwitch))
                counts->firstSwitch = before;
        }
        engine.runForDevice(
            &device,
            [counts, kind, asked, request = std::move(request)] {
                {
                    const std::lock_guard<std::mutex> guard(counts->lock);
                    counts->served.append({kind, asked});
                }
                request();
            },
            effect);
        if (kind == Kind::Switch) {
            const std::lock_guard<std::mutex> guard(counts->lock);
            counts->lastSwitch = std::max(counts->lastSwitch, std::chrono::steady_clock::now());
        }
    });
}

int SwitchTally::asked(Kind kind) const
{
    const std::lock_guard<std::mutex> guard(m_counts->lock);
    return m_counts->asked[at(kind)];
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
