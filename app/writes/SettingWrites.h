#pragma once

#include "core/RequestEffect.h"
#include "writes/HeldValue.h"

#include <QHash>
#include <QPointer>

#include <functional>

class BaseDevice;
class QObject;

// Write policy: each change shows at once and is written in order; a
// refusal toasts and the page shows the device's value again.
//
// The user's changes of a page's settings. Each shows at once and is written
// where the device's requests run, in the order made, so the last change of
// a setting is the one the device keeps. A refusal toasts; once no change of
// the setting is on its way, the page shows again what the device holds
// (HeldValue).
class SettingWrites
{
public:
    using Write = std::function<bool(BaseDevice& device)>;
    using Show = std::function<void(int value)>;

    struct Change
    {
        // Changes of one setting share their number.
        int setting;
        // What the page showed before the change.
        int shown;
        int value;
        Write write;
        // What the write changes on the device.
        RequestEffect effect;
        Show show;
        // The toast of a refusal.
        const char* failure;
        // What follows once the device took it, storing it; may be empty.
        std::function<void()> taken;
    };

    // The answers reach owner on its thread, while it lives; refused shows
    // a refusal's toast.
    SettingWrites(QObject* owner, BaseDevice* device, std::function<void(const char* failure)> refused);

    // Shows the change and asks the device to take it; false, with nothing
    // shown, without a device.
    bool write(Change change);

private:
    void answered(const Change& change, bool taken);

    QObject* const m_owner;
    const QPointer<BaseDevice> m_device;
    const std::function<void(const char*)> m_refused;
    // By setting.
    QHash<int, HeldValue<int>> m_held;
};
