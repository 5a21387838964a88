#include "HpSettingsManager.h"

#include "core/BaseDevice.h"
#include "devices/DeviceHandler.h"
#include "shell/LanguageManager.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"

HpSettingsManager::HpSettingsManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device,
                                     LanguageManager* language, PromptManager* prompt, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_handler(handler)
    , m_device(device)
    , m_language(language)
    , m_prompt(prompt)
{
}

void HpSettingsManager::onHpSetInfo(const QVariantMap&)
{
}
