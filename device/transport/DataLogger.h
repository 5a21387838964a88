#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <mutex>

// A buffered text-file logger for raw report traffic. Lines may come from any
// thread; they are written one event-loop turn later in the logger's own
// thread, so the writer never blocks the caller on file I/O.
class TAVIX_DEVICE_EXPORT DataLogger : public QObject
{
    Q_OBJECT

public:
    explicit DataLogger(const QString& filePath, QObject* parent = nullptr);

    void setFileFath(const QString& path);

signals:
    void flushBufferToFileSignal();

public slots:
    void appendData(QString data);
    // Appends the buffered lines to the file; when it cannot be opened they
    // stay buffered for the next flush.
    void flushBufferToFile();

private:
    static constexpr int FlushThreshold = 1;

    QString m_filePath;
    QStringList m_buffer;
    // A standard mutex, so that the thread checker sees it.
    std::mutex m_lock;
};
