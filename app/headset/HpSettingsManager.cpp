#include "HpSettingsManager.h"

HpSettingsManager::HpSettingsManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device,
                                     LanguageManager* language, PromptManager* prompt, QObject* parent)
    : SettingsPageManager(view, handler, device, prompt, language, parent)
{
}

void HpSettingsManager::onHpSetInfo(const QVariantMap&)
{
}
