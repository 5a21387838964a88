#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Collects every message logged while it lives, in order, and passes each on
// to the handler that was installed before, unless a quiet capture is active.
// Captures may nest.
class LogCapture
{
public:
    struct Line
    {
        QtMsgType type;
        QString category;
        QString text;
    };

    enum Mode { PassOn, Quiet };

    explicit LogCapture(Mode mode = PassOn);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines come from any thread; these take a snapshot under the lock.
    QList<Line> lines() const;
    // The texts of the lines of one type.
    QStringList texts(QtMsgType type) const;
    // Those of one type and one logging category.
    QStringList texts(QtMsgType type, const QString& category) const;
    // The warnings and worse that QML gave: those naming a .qml file or of
    // the "qml" category.
    QStringList qmlWarnings() const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QList<Line> m_lines;
    const Mode m_mode;
    LogCapture* m_outer = nullptr;
};
