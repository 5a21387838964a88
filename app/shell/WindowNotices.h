#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// The notices C++ shows, drawn by the main window as its own notice (its
// theme, its mask) rather than as a platform message box. The window shows
// one at a time: a notice asked for while another is up waits for it.
class WindowNotices : public QObject
{
    Q_OBJECT
public:
    static WindowNotices& instance();

    // Shows title and text with one button. Once the user closed it, then
    // runs, unless context is gone by then.
    void show(const QString& title, const QString& text, QObject* context = nullptr,
              const std::function<void()>& then = {});
    // Shows title and text as a question with a cancelling button too; once
    // the user answered, then runs with whether they confirmed, unless
    // context is gone by then.
    void ask(const QString& title, const QString& text, QObject* context, const std::function<void(bool)>& then);
    // The window says the notice it was given is closed (confirmed, or
    // cancelled, dismissed or given way to another); the next one waiting
    // shows.
    Q_INVOKABLE void closed(bool confirmed = true);
    // Drops the notices shown and waiting, their follow-ups unrun: the
    // window that would show them is gone.
    void clear() { m_notices.clear(); }

    int waiting() const { return m_notices.size(); }

signals:
    // The window shows this notice until it calls closed(); a question
    // offers to cancel too.
    void noticeShown(const QString& title, const QString& text, bool question);

private:
    struct Notice
    {
        QString title;
        QString text;
        bool bound;
        QPointer<QObject> context;
        std::function<void(bool)> then;
        bool question;
    };

    void append(Notice notice);

    QList<Notice> m_notices;
};
