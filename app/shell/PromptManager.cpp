#include "PromptManager.h"

#include <QTimer>

PromptManager::PromptManager(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    // A toast's time is what the user is promised, not a hint.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &PromptManager::timeOut);
}

void PromptManager::showPromptPopup(const QString& state, const QString& text, int ms)
{
    if (ms > 0)
        m_timer->start(ms);
    else if (ms != UntilHidden)
        return;
    emit displayPromptPopup(state, text);
}

void PromptManager::closePromptPopup()
{
    emit hidePromptPopup();
}

void PromptManager::timeOut()
{
    m_timer->stop();
    emit hidePromptPopup();
}
