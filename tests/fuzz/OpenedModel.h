#pragma once

#include "SimModel.h"

#include <QString>

#include <atomic>
#include <memory>

class BaseDevice;

namespace Fuzz {

// A simulated model plugged in with a device object opened on it, kept open
// from input to input: an open costs a transport thread and milliseconds of
// hand-offs, an input's exchanges far less. One per model, connection and
// kind of device object; one an input left closed is made anew for the next.
// Each input starts from the device as opened: the device object forgets
// what earlier inputs left in it and the firmware's memory is put back, so
// a finding replays alone as it ran.
class OpenedModel
{
public:
    using Make = BaseDevice* (*)(QString model, QString connectType);

    // The opened model, made on first use; null when its device object cannot
    // be made or opened.
    static OpenedModel* get(const QString& model, const QString& connectType, Make make);
    // Closes every opened model, before the application goes.
    static void closeAll();

    ~OpenedModel();

    BaseDevice& device() const { return *m_device; }
    SimDevice& plugged() const { return *m_plugged->device; }
    SimFirmware& firmware() const { return m_plugged->firmware; }

    // Readies it for an input: the device object and the firmware go back to
    // their state at the open, and what was queued or logged goes, so the
    // firmware answers all the input does not.
    void begin();
    // Ends an input: waits until the listening loop has routed all the
    // device sent, then delivers the reports routed to the decoders and runs
    // what they left for later, so that it counts for this input.
    void settle();

private:
    template<typename, typename>
    friend class KeptOpen;

    OpenedModel(const QString& model, const QString& connectType, Make make);
    bool open();
    bool closed() const { return m_closed; }

    SimHidBackend m_backend;
    std::unique_ptr<SimModel> m_plugged;
    std::unique_ptr<BaseDevice> m_device;
    // Of the same kind, never opened: the values the opened one goes back to.
    std::unique_ptr<BaseDevice> m_made;
    // Set by the device object's thread when its listening loop ends.
    std::atomic<bool> m_closed {false};
};

} // namespace Fuzz
