#include "WebAccess.h"

WebAccess::WebAccess(std::function<void(WebAccessManager*)> setUp, QObject* parent)
    : QObject(parent)
    , m_setUp(std::move(setUp))
{
}

WebAccessManager* WebAccess::manager()
{
    if (m_manager)
        return m_manager;
    // A child, so one still waiting for its deferred deletion goes with this.
    m_manager = new WebAccessManager(this);
    connect(m_manager, &WebAccessManager::lastReplyGone, this, [this, manager = m_manager.data()] {
        // A request made from now on gets a new manager.
        if (m_manager == manager)
            m_manager = nullptr;
        manager->deleteLater();
    });
    if (m_setUp)
        m_setUp(m_manager);
    return m_manager;
}
