#pragma once

#include <QFile>
#include <QMutex>
#include <QString>

// Appends every message but warnings to one log file per start date under
// <config location>/log, one line per message, from any thread.
class CustomMessageHandler
{
public:
    // Installs the handler only when the day's file opens for appending.
    static bool installMessageHandler();
    static void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static QString logFolderPath();
    static QString logFilePath() { return logFile.fileName(); }

private:
    static QFile logFile;
    static QMutex mutex;
};
