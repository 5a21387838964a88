#include "LatestWrite.h"

#include "core/BaseDevice.h"

#include <algorithm>

void LatestWrite::ask(BaseDevice* device, int key, Write write, const RequestEffect& effect, Answer answer)
{
    if (!device) {
        answer(false, !waits(key));
        return;
    }
    Pending next {key, device, std::move(write), effect, std::move(answer)};
    const auto same =
        std::find_if(m_pending.begin(), m_pending.end(), [key](const Pending& p) { return p.key == key; });
    if (same != m_pending.end())
        *same = std::move(next);
    else
        m_pending.push_back(std::move(next));
    if (!m_inFlight)
        sendNext();
}

bool LatestWrite::waits(int key) const
{
    return std::any_of(m_pending.begin(), m_pending.end(), [key](const Pending& p) { return p.key == key; });
}

void LatestWrite::sendNext()
{
    while (!m_pending.empty()) {
        Pending next = std::move(m_pending.front());
        m_pending.pop_front();
        if (!next.device) {
            next.answer(false, !waits(next.key));
            continue;
        }
        m_inFlight = true;
        next.device->askWrite(
            m_receiver, std::move(next.write),
            [this, key = next.key, answer = std::move(next.answer)](bool written) {
                m_inFlight = false;
                answer(written, !waits(key));
                if (!m_inFlight)
                    sendNext();
            },
            next.effect);
        return;
    }
}
