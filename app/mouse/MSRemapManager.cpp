#include "MSRemapManager.h"

#include "core/BaseDevice.h"
#include "dataengine/ReadDataHandler.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"

MSRemapManager::MSRemapManager(MQuickView* view, BaseDevice* device, PromptManager* prompt, ReadDataHandler* engine,
                               const QString& deviceName, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_device(device)
    , m_prompt(prompt)
    , m_engine(engine)
    , m_deviceName(deviceName)
    , m_macros(QStringLiteral("ms_macro_manager"), view, device, prompt, engine, this)
{
}

void MSRemapManager::slot_KeyInfoListChanged(const QVariantMap&)
{
}

void MSRemapManager::slot_macroInfoListChanged(const QVariantMap&)
{
}

void MSRemapManager::onScaleFactorChanged(float)
{
}
