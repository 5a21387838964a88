#include "SettingWrites.h"

#include "core/BaseDevice.h"

SettingWrites::SettingWrites(QObject* owner, BaseDevice* device, std::function<void(const char*)> refused)
    : m_owner(owner)
    , m_device(device)
    , m_refused(std::move(refused))
{
}

bool SettingWrites::write(Change change)
{
    if (!m_device)
        return false;
    m_held[change.setting].asking(change.shown);
    change.show(change.value);
    Write write = std::move(change.write);
    const RequestEffect effect = change.effect;
    m_device->askWrite(
        m_owner, std::move(write), [this, change = std::move(change)](bool taken) { answered(change, taken); }, effect);
    return true;
}

void SettingWrites::answered(const Change& change, bool taken)
{
    HeldValue<int>& held = m_held[change.setting];
    const bool last = held.answered(taken, change.value);
    if (taken) {
        if (change.taken)
            change.taken();
        return;
    }
    m_refused(change.failure);
    // A later change on its way shows until its own answer.
    if (last)
        change.show(held.held());
}
