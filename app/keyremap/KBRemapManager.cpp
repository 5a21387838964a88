#include "KBRemapManager.h"

#include "core/BaseDevice.h"
#include "dataengine/ReadDataHandler.h"
#include "keyremap/KBServiceManager.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"

KBRemapManager::KBRemapManager(MQuickView* view, KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                               ReadDataHandler* engine, const QString& deviceName, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_service(service)
    , m_device(device)
    , m_prompt(prompt)
    , m_engine(engine)
    , m_deviceName(deviceName)
    , m_macros(QStringLiteral("kb_macro_manager"), view, device, prompt, engine, this)
{
    if (device)
        connect(device, &BaseDevice::emitCustomChange, this, &KBRemapManager::onEmitCustomChange);
}

void KBRemapManager::onKeyInfoList(const QVariantMap&)
{
}

void KBRemapManager::onKeyRollerInfoList(const QVariantMap&)
{
}

void KBRemapManager::onMacroInfoList(const QVariantMap&)
{
}

void KBRemapManager::onConfigInfoList(const QVariantMap&)
{
}

void KBRemapManager::onScaleFactorChanged(float)
{
}

void KBRemapManager::onEmitCustomChange(const QVariantMap&)
{
}
