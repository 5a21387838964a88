#include "MacroPublication.h"

#include "MacroManager.h"
#include "shell/MQuickView.h"

#include <QQmlContext>

MacroPublication::MacroPublication(const QString& name, MQuickView* view, BaseDevice* device, PromptManager* prompt,
                                   ReadDataHandler* engine, QObject* owner)
    : m_name(name)
    , m_view(view)
    , m_manager(new MacroManager(device, prompt, owner))
{
    if (engine)
        m_manager->connectDataEngine(engine);
    if (m_view)
        m_view->rootContext()->setContextProperty(m_name, m_manager);
}

MacroPublication::~MacroPublication()
{
    // A later page may have published its own editor under the name since.
    if (m_view && m_view->rootContext()->contextProperty(m_name).value<QObject*>() == m_manager)
        m_view->rootContext()->setContextProperty(m_name, nullptr);
}

MacroManager* MacroPublication::manager() const
{
    return m_manager;
}
