#include "KBLightingManager.h"

#include "core/BaseDevice.h"
#include "keyremap/KBServiceManager.h"
#include "shell/PromptManager.h"

KBLightingManager::KBLightingManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                                     const QString& deviceName, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_device(device)
    , m_prompt(prompt)
    , m_deviceName(deviceName)
{
    if (device)
        connect(device, &BaseDevice::emitStatusLightSwitch, this, &KBLightingManager::setSideLight);
}

void KBLightingManager::onDynamicLightList(const QVariantMap&)
{
}

void KBLightingManager::onFixedLightList(const QVariantMap&)
{
}

void KBLightingManager::onCurLightModel(const QVariantMap&)
{
}

void KBLightingManager::onGetBacklightSwitch(const QVariantMap&)
{
}

void KBLightingManager::onGetFixedCustomLightNum(int)
{
}

void KBLightingManager::setSideLight(int)
{
}
