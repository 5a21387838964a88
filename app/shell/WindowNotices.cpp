#include "WindowNotices.h"

WindowNotices& WindowNotices::instance()
{
    static WindowNotices notices;
    return notices;
}

void WindowNotices::show(const QString& title, const QString& text, QObject* context, const std::function<void()>& then)
{
    std::function<void(bool)> closedThen;
    if (then)
        closedThen = [then](bool) { then(); };
    append({title, text, context != nullptr, context, closedThen, false});
}

void WindowNotices::ask(const QString& title, const QString& text, QObject* context,
                        const std::function<void(bool)>& then)
{
    append({title, text, context != nullptr, context, then, true});
}

void WindowNotices::append(Notice notice)
{
    m_notices.append(std::move(notice));
    if (m_notices.size() == 1)
        emit noticeShown(m_notices.first().title, m_notices.first().text, m_notices.first().question);
}

void WindowNotices::closed(bool confirmed)
{
    if (m_notices.isEmpty())
        return;
    const Notice done = m_notices.takeFirst();
    if (!m_notices.isEmpty())
        emit noticeShown(m_notices.first().title, m_notices.first().text, m_notices.first().question);
    if (done.then && (!done.bound || done.context))
        done.then(confirmed);
}
