#pragma once

#include "core/RequestEffect.h"

#include <QList>
#include <QPointer>
#include <QVariantMap>

#include <functional>

class BaseDevice;

// The data engine's waiting requests, oldest first, and the rules of what
// the gap of a whole-profile run may serve. It has no lock of its own: the
// engine calls it under its mutex.
class RequestQueue
{
public:
    // A queued request and the device it was made for (null: none); it
    // never runs on another device.
    struct Request
    {
        QVariantMap map;
        QPointer<BaseDevice> device;
        RequestEffect effect;
        // Work that takes devices over: those it takes besides device.
        QList<QPointer<BaseDevice>> alsoTakes;

        int taskType() const;
    };
    // The whole-profile run in service, if any.
    enum class Run { None, Read, Write };
    // Whether a request is served in the gap of the run, waits its turn, or
    // waits and holds back what was asked for its device after it.
    enum class Gap { Serve, Wait, Hold };

    const QList<Request>& requests() const { return m_requests; }
    bool isEmpty() const { return m_requests.isEmpty(); }

    // Queues request; a device's own switch first drops the reads of what
    // its earlier switches brought, and takes the place of its switch that
    // waits. A read settling where a device is waits once per device.
    void append(Request request);
    Request take(int at);
    // Takes out, in order, the requests taken answers for.
    QList<Request> take(const std::function<bool(const Request&)>& taken);

    void setRun(Run run, BaseDevice* device);
    Run run() const { return m_run; }
    BaseDevice* runDevice() const { return m_runDevice; }
    // holding: a request before it holds.
    Gap inGap(const Request& request, bool holding) const;
    // The index of the first request the run's gap may serve; -1 when none.
    int nextInGap();

private:
    void dropAfterSwitch(const BaseDevice* device);
    bool replaceSwitch(const Request& request);
    bool settleWaits(const BaseDevice* device) const;
    bool takesRunDevice(const Request& request) const;
    // Every change to the list and to the run comes through here.
    void changedAt(int at);

    QList<Request> m_requests;
    Run m_run = Run::None;
    BaseDevice* m_runDevice = nullptr;
    // Where nextInGap goes on: the requests before from wait or hold
    // (holding: one of them holds).
    struct GapScan
    {
        int from = 0;
        bool holding = false;
    };
    GapScan m_scan;
};
