#include "DeviceManager.h"

#include "shell/AssignIfChanged.h"
#include "shell/LanguageManager.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"

#include <QQmlContext>

const QStringList DeviceManager::PageManagerNames = {
    QStringLiteral("kb_set_manager"),
    QStringLiteral("ms_set_manager"),
    QStringLiteral("hp_settings_manager"),
    QStringLiteral("st_setting_manager"),
    QStringLiteral("kb_travelDistance_manager"),
};

DeviceManager::DeviceManager(MQuickView* view, PromptManager* promptManager, LanguageManager* languageManager,
                             QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_promptManager(promptManager)
    , m_languageManager(languageManager)
{
    // No device page is open yet: the names are there, empty, so the main
    // window can wait for the managers a device page brings.
    if (m_view) {
        for (const QString& name : PageManagerNames)
            m_view->rootContext()->setContextProperty(name, static_cast<QObject*>(nullptr));
    }
}

void DeviceManager::setPageIndex(int index)
{
    if (assignIfChanged(m_pageIndex, index))
        emit pageIndexChanged();
}
