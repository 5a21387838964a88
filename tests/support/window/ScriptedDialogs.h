#pragma once

#include "shell/ModalDialogs.h"

#include <QList>
#include <QStringList>

// Dialogs a test answers: installed while it lives, each dialog takes the
// next scripted answer (cancelled when none is left) and is recorded; a
// notice is recorded and closed at once.
//
//     ScriptedDialogs dialogs;
//     dialogs.answer(folder.path());
//     manager.exportMacro();
//     QCOMPARE(dialogs.asked().at(0).title, "Select export path");
class ScriptedDialogs : public ModalDialogs
{
public:
    struct Ask
    {
        QString title;
        QString startFolder;
        // Empty for folder dialogs.
        QString filter;
        // The text of a notice.
        QString text;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answer(const QString& answer) { m_answers.append(answer); }
    QList<Ask> asked() const { return m_asked; }

    QString existingFolder(const QString& title, const QString& startFolder) override;
    QString openFileName(const QString& title, const QString& startFolder, const QString& filter) override;
    void information(const QString& title, const QString& text, QObject*, const std::function<void()>& then) override;
    // Confirmed by the next scripted answer unless it is empty or none is
    // left.
    void question(const QString& title, const QString& text, QObject*, const std::function<void(bool)>& then) override;

private:
    QString next(const Ask& ask);

    QStringList m_answers;
    QList<Ask> m_asked;
};
