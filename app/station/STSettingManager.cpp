#include "STSettingManager.h"

STSettingManager::STSettingManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                                   LanguageManager* language, QObject* parent)
    : SettingsPageManager(view, handler, device, prompt, language, parent)
{
}

void STSettingManager::onStSetInfo(const QVariantMap&)
{
}
