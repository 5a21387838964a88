#include "KBPerformanceManager.h"

#include "core/BaseDevice.h"
#include "keyremap/KBServiceManager.h"
#include "shell/PromptManager.h"

KBPerformanceManager::KBPerformanceManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                                           QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_device(device)
    , m_prompt(prompt)
{
    if (device)
        connect(device, &BaseDevice::emitCustomChange, this, &KBPerformanceManager::onEmitCustomChange);
}

void KBPerformanceManager::onGetPerformanceMode(const QVariantMap&)
{
}

void KBPerformanceManager::onEmitCustomChange(const QVariantMap&)
{
}
