#pragma once

#include <QSignalSpy>
#include <QStringList>

class PromptManager;

// The toasts a prompt manager was asked to show, from now on, each as
// "kind: text".
class ToastLog
{
public:
    explicit ToastLog(PromptManager* prompt);

    QStringList shown() const;
    int count() const { return m_spy.count(); }
    bool isEmpty() const { return m_spy.isEmpty(); }

private:
    QSignalSpy m_spy;
};
