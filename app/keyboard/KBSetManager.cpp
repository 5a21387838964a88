#include "KBSetManager.h"

KBSetManager::KBSetManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                           LanguageManager* language, QObject* parent)
    : SettingsPageManager(view, handler, device, prompt, language, parent)
{
}

void KBSetManager::onKBSetInfo(const QVariantMap&)
{
}
