#include "MSSettingManager.h"

MSSettingManager::MSSettingManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                                   LanguageManager* language, QObject* parent)
    : SettingsPageManager(view, handler, device, prompt, language, parent)
{
}

void MSSettingManager::getRemoteFWVersion()
{
}

void MSSettingManager::onMsSetInfo(const QVariantMap&)
{
}
