#include "HpSoundEffectsManager.h"

#include "core/BaseDevice.h"

HpSoundEffectsManager::HpSoundEffectsManager(BaseDevice* device, const QString& deviceName, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_deviceName(deviceName)
{
}
