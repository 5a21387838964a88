#include "ToastLog.h"

#include "shell/PromptManager.h"

ToastLog::ToastLog(PromptManager* prompt)
    : m_spy(prompt, &PromptManager::displayPromptPopup)
{
}

QStringList ToastLog::shown() const
{
    QStringList texts;
    for (const QList<QVariant>& toast : m_spy)
        texts << toast.at(0).toString() + QStringLiteral(": ") + toast.at(1).toString();
    return texts;
}
