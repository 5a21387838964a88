#include "SRDisplayManager.h"

#include "core/BaseDevice.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"

SRDisplayManager::SRDisplayManager(MQuickView* view, BaseDevice* device, PromptManager* prompt,
                                   const QString& deviceName, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_device(device)
    , m_prompt(prompt)
    , m_deviceName(deviceName)
{
}

void SRDisplayManager::onGetImageName(const QVariantMap&)
{
}

void SRDisplayManager::onGetPlayOrderList(const QVariantMap&)
{
}

void SRDisplayManager::onGetScreenTime(const QVariantMap&)
{
}

void SRDisplayManager::onGetHomeBackground(const QVariantMap&)
{
}
