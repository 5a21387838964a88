#include "LogCapture.h"

#include <QStringList>

#include <mutex>

namespace {

// Messages come from every thread; a standard lock, which the thread checker
// sees, guards the captures' lines and their chain.
std::mutex s_mutex;
LogCapture* s_innermost = nullptr;
QtMessageHandler s_original = nullptr;

} // namespace

LogCapture::LogCapture(Mode mode)
    : m_mode(mode)
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    m_outer = s_innermost;
    s_innermost = this;
    if (!m_outer)
        s_original = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    const std::lock_guard<std::mutex> lock(s_mutex);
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

QList<LogCapture::Line> LogCapture::lines() const
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    return m_lines;
}

void LogCapture::clear()
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    m_lines.clear();
}

QStringList LogCapture::texts(QtMsgType type) const
{
    QStringList result;
    const QList<Line> all = lines();
    for (const Line& line : all) {
        if (line.type == type)
            result << line.text;
    }
    return result;
}

QStringList LogCapture::texts(QtMsgType type, const QString& category) const
{
    QStringList result;
    const QList<Line> all = lines();
    for (const Line& line : all) {
        if (line.type == type && line.category == category)
            result << line.text;
    }
    return result;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QtMessageHandler forward;
    {
        const std::lock_guard<std::mutex> lock(s_mutex);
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
    const QList<Line> all = lines();
    for (const Line& line : all) {
        if (line.type >= QtWarningMsg && (line.text.contains(QLatin1String(".qml:")) || line.category == "qml"))
            found << line.text;
    }
    return found;
}
