#pragma once

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class BaseDevice;
class ReadDataHandler;

// Work that has devices to itself (an upgrade, a pairing through a receiver
// and the wireless devices behind it) owns one of these from its first step
// to its end. Every device counts as taken over from the creation on, so no
// profile run starts on any of them; ending the take-over, by release() or
// by its destruction, hands them all back, whatever ended the work.
//
//     m_takeOver = std::make_unique<DeviceTakeOver>(devices);
//     m_takeOver->whenFree(engine, [this] { startTheWork(); });
//     ...
//     m_takeOver.reset(); // done, failed, refused, cancelled or given up
class DeviceTakeOver
{
public:
    explicit DeviceTakeOver(const QList<BaseDevice*>& devices);
    ~DeviceTakeOver();
    DeviceTakeOver(const DeviceTakeOver&) = delete;
    DeviceTakeOver& operator=(const DeviceTakeOver&) = delete;

    // start runs on engine's thread once no profile run on any of the
    // devices is in service, at once without an engine; never once the
    // take-over has ended.
    void whenFree(ReadDataHandler* engine, std::function<void()> start);
    void release();

private:
    QList<QPointer<BaseDevice>> m_devices;
    // Lives as long as the take-over holds: a start still on its way checks it.
    std::shared_ptr<bool> m_holding;
};
