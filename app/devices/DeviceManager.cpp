#include "DeviceManager.h"

#include "shell/AssignIfChanged.h"
#include "shell/LanguageManager.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"

DeviceManager::DeviceManager(MQuickView* view, PromptManager* promptManager, LanguageManager* languageManager,
                             QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_promptManager(promptManager)
    , m_languageManager(languageManager)
{
}

void DeviceManager::setPageIndex(int index)
{
    if (assignIfChanged(m_pageIndex, index))
        emit pageIndexChanged();
}
