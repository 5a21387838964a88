#include "SettingsPageManager.h"

#include "core/BaseDevice.h"
#include "devices/DeviceHandler.h"
#include "shell/LanguageManager.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"

SettingsPageManager::SettingsPageManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device,
                                         PromptManager* prompt, LanguageManager* language, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_handler(handler)
    , m_device(device)
    , m_prompt(prompt)
    , m_language(language)
{
}
