#include "LogCapture.h"

#include <QMutex>
#include <QStringList>

namespace {

QMutex s_mutex;
LogCapture* s_innermost = nullptr;
QtMessageHandler s_original = nullptr;

} // namespace

LogCapture::LogCapture(Mode mode)
    : m_mode(mode)
{
    QMutexLocker lock(&s_mutex);
    m_outer = s_innermost;
    s_innermost = this;
    if (!m_outer)
        s_original = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    QMutexLocker lock(&s_mutex);
    // Unlink wherever this capture sits, so captures may end in any order.
    for (LogCapture** link = &s_innermost; *link; link = &(*link)->m_outer) {
        if (*link == this) {
            *link = m_outer;
            break;
        }
    }
    if (!s_innermost)
        qInstallMessageHandler(s_original);
}

QStringList LogCapture::texts(QtMsgType type) const
{
    QStringList result;
    for (const Line& line : m_lines) {
        if (line.type == type)
            result << line.text;
    }
    return result;
}

QStringList LogCapture::texts(QtMsgType type, const QString& category) const
{
    QStringList result;
    for (const Line& line : m_lines) {
        if (line.type == type && line.category == category)
            result << line.text;
    }
    return result;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QtMessageHandler forward;
    {
        QMutexLocker lock(&s_mutex);
        forward = s_original;
        for (LogCapture* capture = s_innermost; capture; capture = capture->m_outer) {
            capture->m_lines.append({type, QString::fromUtf8(context.category), message});
            if (capture->m_mode == Quiet)
                forward = nullptr;
        }
    }
    if (forward)
        forward(type, context, message);
}

QStringList LogCapture::qmlWarnings() const
{
    QStringList found;
    for (const Line& line : m_lines) {
        if (line.type >= QtWarningMsg && (line.text.contains(QLatin1String(".qml:")) || line.category == "qml"))
            found << line.text;
    }
    return found;
}
