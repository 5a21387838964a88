#include "KBTravelDistanceManager.h"

#include "core/BaseDevice.h"
#include "keyremap/KBServiceManager.h"
#include "shell/PromptManager.h"

KBTravelDistanceManager::KBTravelDistanceManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                                                 QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_device(device)
    , m_prompt(prompt)
{
    if (device)
        connect(device, &BaseDevice::emitRTChange, this, &KBTravelDistanceManager::onEmitRTChange,
                Qt::UniqueConnection);
}

void KBTravelDistanceManager::onTriggerInfoList(const QVariantMap&)
{
}

void KBTravelDistanceManager::onGetWasdShake(const QVariantMap&)
{
}

void KBTravelDistanceManager::onGetGlobalRTConfigID(const QVariantMap&)
{
}

void KBTravelDistanceManager::onSetGlobalRTConfigID()
{
}

void KBTravelDistanceManager::onEmitRTChange(const QVariantMap&)
{
}
