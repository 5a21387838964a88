#include "HpMicrophoneManager.h"

#include "core/BaseDevice.h"

HpMicrophoneManager::HpMicrophoneManager(BaseDevice* device, QObject* parent)
    : QObject(parent)
    , m_device(device)
{
}
