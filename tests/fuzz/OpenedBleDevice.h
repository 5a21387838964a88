#pragma once

#include "SimBleBackend.h"

#include <QString>

#include <atomic>
#include <memory>

class BaseDevice;

namespace Fuzz {

// A simulated Bluetooth LE peripheral with a device object of the model
// opened on it, kept open from input to input as OpenedModel keeps its HID
// devices: a connection costs a transport thread and milliseconds of
// discovery. One per model; one an input left closed is made anew. Each
// input starts from the device object as opened.
class OpenedBleDevice
{
public:
    // The opened device, made on first use; null when it cannot be made or
    // opened.
    static OpenedBleDevice* get(const QString& model);
    static void closeAll();

    ~OpenedBleDevice();

    BaseDevice& device() const { return *m_device; }
    SimBlePeripheral& peripheral() const { return *m_peripheral; }

    // Readies it for an input: the device object goes back to its state at
    // the open and the writes logged go.
    void begin();
    // Ends an input: what the device object was handed, and what that left
    // for later, runs now, so that it counts for this input.
    void settle();

private:
    template<typename, typename>
    friend class KeptOpen;

    explicit OpenedBleDevice(const QString& model);
    bool open();
    bool closed() const { return m_closed; }

    SimBleBackend m_backend;
    std::shared_ptr<SimBlePeripheral> m_peripheral;
    std::unique_ptr<BaseDevice> m_device;
    // Of the same model, never opened: the values the opened one goes back to.
    std::unique_ptr<BaseDevice> m_made;
    // Set by the device object's thread when the connection ends.
    std::atomic<bool> m_closed {false};
};

} // namespace Fuzz
