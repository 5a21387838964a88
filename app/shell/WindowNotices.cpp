#include "WindowNotices.h"

WindowNotices& WindowNotices::instance()
{
    static WindowNotices notices;
    return notices;
}

void WindowNotices::show(const QString& title, const QString& text, QObject* context, const std::function<void()>& then)
{
    m_notices.append({title, text, context != nullptr, context, then});
    if (m_notices.size() == 1)
        emit noticeShown(title, text);
}

void WindowNotices::closed()
{
    if (m_notices.isEmpty())
        return;
    const Notice done = m_notices.takeFirst();
    if (!m_notices.isEmpty())
        emit noticeShown(m_notices.first().title, m_notices.first().text);
    if (done.then && (!done.bound || done.context))
        done.then();
}
