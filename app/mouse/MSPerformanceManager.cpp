#include "MSPerformanceManager.h"

#include "core/BaseDevice.h"
#include "shell/PromptManager.h"

MSPerformanceManager::MSPerformanceManager(BaseDevice* device, PromptManager* prompt, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_prompt(prompt)
{
    if (device)
        connect(device, &BaseDevice::emitCustomChange, this, &MSPerformanceManager::slot_CustomChange);
}

void MSPerformanceManager::onMsPerformanceInfo(const QVariantMap&)
{
}

void MSPerformanceManager::slot_CustomChange(const QVariantMap&)
{
}
