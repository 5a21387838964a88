#include "CustomMessageHandler.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdlib>

QFile CustomMessageHandler::logFile;
QMutex CustomMessageHandler::mutex;

namespace {

const char* levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "Debug";
    case QtInfoMsg:
        return "Info";
    case QtFatalMsg:
        return "Fatal";
    case QtCriticalMsg:
    default:
        return "Critical";
    }
}

} // namespace

QString CustomMessageHandler::logFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/log");
}

bool CustomMessageHandler::installMessageHandler()
{
    const QString folder = logFolderPath();
    QDir dir(folder);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return false;

    const QString fileName = QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral(".txt");
    QMutexLocker locker(&mutex);
    if (logFile.isOpen())
        logFile.close();
    logFile.setFileName(folder + QLatin1Char('/') + fileName);
    if (!logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    qInstallMessageHandler(messageHandler);
    return true;
}

void CustomMessageHandler::messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        return;

    QMutexLocker locker(&mutex);
    QTextStream stream(&logFile);
    stream << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz ")) << levelWord(type)
           << ": " << message << " (" << context.file << ':' << context.line << ", " << context.function << ")\n";
    stream.flush();
    if (type == QtFatalMsg)
        std::abort();
}
