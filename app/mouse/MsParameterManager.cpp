#include "MsParameterManager.h"

#include "core/BaseDevice.h"
#include "shell/PromptManager.h"

MsParameterManager::MsParameterManager(BaseDevice* device, PromptManager* prompt, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_prompt(prompt)
{
    if (device)
        connect(device, &BaseDevice::emitCustomChange, this, &MsParameterManager::slot_CustomChange);
}

void MsParameterManager::onMsParameterInfo(const QVariantMap&)
{
}

void MsParameterManager::slot_CustomChange(const QVariantMap&)
{
}
