#include "RequestQueue.h"

#include "TaskType.h"

#include "core/BaseDevice.h"

#include <algorithm>

int RequestQueue::Request::taskType() const
{
    return TaskType::of(map);
}

void RequestQueue::append(Request request)
{
    if (request.effect.isDeviceSwitch() || request.effect.replacesAfterSwitch())
        dropAfterSwitch(request.device);
    if (request.effect.isDeviceSwitch() && replaceSwitch(request))
        return;
    if (request.effect.settles() && settleWaits(request.device))
        return;
    m_requests.append(std::move(request));
    changedAt(m_requests.size() - 1);
}

// What an earlier switch had the device read of the configuration it went
// to is of none once it switched again, or reads it anew.
void RequestQueue::dropAfterSwitch(const BaseDevice* device)
{
    for (int at = m_requests.size() - 1; at >= 0; --at) {
        if (m_requests.at(at).device == device && m_requests.at(at).effect.afterSwitch())
            take(at);
    }
}

// A device that reports switch after switch (a faulty one) keeps one switch
// waiting, not one per report: the last one stands for all.
bool RequestQueue::replaceSwitch(const Request& request)
{
    const auto waiting = std::find_if(m_requests.begin(), m_requests.end(), [&request](const Request& queued) {
        return queued.device == request.device && queued.effect.isDeviceSwitch();
    });
    if (waiting == m_requests.end())
        return false;
    waiting->map = request.map;
    changedAt(int(waiting - m_requests.begin()));
    return true;
}

// The read of where the device is that waits will run after every report
// that asked for it so far: a flood of them needs no other.
bool RequestQueue::settleWaits(const BaseDevice* device) const
{
    return std::any_of(m_requests.cbegin(), m_requests.cend(),
                       [device](const Request& queued) { return queued.device == device && queued.effect.settles(); });
}

RequestQueue::Request RequestQueue::take(int at)
{
    Request request = m_requests.takeAt(at);
    changedAt(at);
    return request;
}

QList<RequestQueue::Request> RequestQueue::take(const std::function<bool(const Request&)>& taken)
{
    QList<Request> out;
    QList<Request> kept;
    int firstTaken = -1;
    for (int at = 0; at < m_requests.size(); ++at) {
        const bool isTaken = taken(m_requests.at(at));
        if (isTaken && firstTaken < 0)
            firstTaken = at;
        (isTaken ? out : kept).append(std::move(m_requests[at]));
    }
    m_requests.swap(kept);
    if (firstTaken >= 0)
        changedAt(firstTaken);
    return out;
}

// A new run decides anew what waits.
void RequestQueue::setRun(Run run, BaseDevice* device)
{
    m_run = run;
    m_runDevice = device;
    changedAt(0);
}

// What the scan passed before at is as it was; from at on it may not be.
void RequestQueue::changedAt(int at)
{
    if (at < m_scan.from)
        m_scan = GapScan();
}

// The search goes on where the last one stopped: what it passed waits or
// holds while the run lasts, and only requests added since are looked at,
// so serving a long queue costs no rescan per request.
int RequestQueue::nextInGap()
{
    for (; m_scan.from < m_requests.size(); ++m_scan.from) {
        const Gap gap = inGap(m_requests.at(m_scan.from), m_scan.holding);
        if (gap == Gap::Serve)
            return m_scan.from;
        m_scan.holding = m_scan.holding || gap == Gap::Hold;
    }
    return -1;
}

// Every rule of what a run lets in, in one place. A profile run is not
// served inside another, and the firmware versions, which start with a wait
// of their own, wait their turn. What the device did on its own is heard at
// once. A close waits for the run on its device to end, and so does work
// that takes the run's device over, holding back what was asked for the
// device after it. A profile read holds back a switch of the configuration
// (it holds the one it started on) and what was asked after it, lets
// everything else in and reads again what was changed; a profile write lets
// in only reads, and none asked after a change it holds back: such a read
// would answer the value the change replaces.
RequestQueue::Gap RequestQueue::inGap(const Request& request, bool holding) const
{
    const int taskType = request.taskType();
    if (TaskType::Rules[taskType].kind == TaskType::Kind::ProfileRun || taskType == TaskType::FwVersion)
        return Gap::Wait;
    const RequestEffect& effect = request.effect;
    if (m_run != Run::None && effect.kind() == RequestEffect::Kind::TakeOver && takesRunDevice(request))
        return Gap::Hold;
    if (m_run == Run::None || request.device != m_runDevice || effect.byDevice())
        return Gap::Serve;
    if (effect.kind() == RequestEffect::Kind::Close)
        return Gap::Hold;
    if (m_run == Run::Read)
        return effect.kind() == RequestEffect::Kind::Switch || holding ? Gap::Hold : Gap::Serve;
    return effect.isRead() && !holding ? Gap::Serve : Gap::Hold;
}

bool RequestQueue::takesRunDevice(const Request& request) const
{
    return request.device == m_runDevice || request.alsoTakes.contains(m_runDevice);
}
