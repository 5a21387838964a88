#include "ScriptedDialogs.h"

ScriptedDialogs::ScriptedDialogs()
{
    ModalDialogs::install(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    ModalDialogs::install(nullptr);
}

QString ScriptedDialogs::existingFolder(const QString& title, const QString& startFolder)
{
    return next({title, startFolder, QString(), QString()});
}

QString ScriptedDialogs::openFileName(const QString& title, const QString& startFolder, const QString& filter)
{
    return next({title, startFolder, filter, QString()});
}

QString ScriptedDialogs::next(const Ask& ask)
{
    m_asked.append(ask);
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}

// The context is alive as the notice closes at once.
void ScriptedDialogs::information(const QString& title, const QString& text, QObject*,
                                  const std::function<void()>& then)
{
    m_asked.append({title, QString(), QString(), text});
    if (then)
        then();
}

void ScriptedDialogs::question(const QString& title, const QString& text, QObject*,
                               const std::function<void(bool)>& then)
{
    const bool confirmed = !next({title, QString(), QString(), text}).isEmpty();
    if (then)
        then(confirmed);
}
