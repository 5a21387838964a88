#include "MSDpiManager.h"

#include "core/BaseDevice.h"
#include "shell/PromptManager.h"

MSDpiManager::MSDpiManager(BaseDevice* device, PromptManager* prompt, const QString& deviceName,
                           const QString& connectType, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_prompt(prompt)
    , m_deviceName(deviceName)
    , m_connectType(connectType)
{
    if (device)
        connect(device, &BaseDevice::emitCustomChange, this, &MSDpiManager::slot_CustomChange);
}

void MSDpiManager::slot_curDPIInfoListChanged(const QVariantMap&)
{
}

void MSDpiManager::slot_DPIKeyInfoListChanged(const QVariantMap&)
{
}

void MSDpiManager::slot_DPICurLevelInfoChanged(const QVariantMap&)
{
}

void MSDpiManager::slot_CustomChange(const QVariantMap&)
{
}
