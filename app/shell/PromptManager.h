#pragma once

#include <QObject>
#include <QString>

class QTimer;

// Toasts: a page reports the outcome of an action with a kind ("error",
// "normal", "success", "tip", "warn") and a text, and the main window's
// toast bar shows it until the time is up. One timer serves every toast, so
// the bar hides a toast's time after the most recent timed one.
class PromptManager : public QObject
{
    Q_OBJECT
public:
    // Shown until something hides it.
    static constexpr int UntilHidden = -1;

    explicit PromptManager(QObject* parent = nullptr);

    // ms > 0 shows for that long, UntilHidden shows without touching the
    // timer; 0 and anything below UntilHidden show nothing.
    void showPromptPopup(const QString& state, const QString& text, int ms);
    void closePromptPopup();

signals:
    void displayPromptPopup(QString state, QString text);
    void hidePromptPopup();

protected slots:
    void timeOut();

private:
    QTimer* m_timer;
};
