#include "VirtualDisplay.h"

#include <QStandardPaths>

namespace {

constexpr int StartTimeoutMs = 10000;

} // namespace

VirtualDisplay::VirtualDisplay()
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        return;
    // The server picks a free display and writes its number once it listens.
    m_server.start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1600x1000x24")});
    QByteArray number;
    while (!number.contains('\n') && m_server.waitForReadyRead(StartTimeoutMs))
        number += m_server.readAllStandardOutput();
    if (number.contains('\n'))
        m_name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

VirtualDisplay::~VirtualDisplay()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(StartTimeoutMs))
            m_server.kill();
    }
}
