#include "DataLogger.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

DataLogger::DataLogger(const QString& filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    // appendData signals while it holds the lock, which is not recursive: the
    // flush must never run inside that call.
    connect(this, &DataLogger::flushBufferToFileSignal, this, &DataLogger::flushBufferToFile, Qt::QueuedConnection);
}

void DataLogger::setFileFath(const QString& path)
{
    const std::lock_guard<std::mutex> locker(m_lock);
    m_filePath = path;
}

void DataLogger::appendData(QString data)
{
    const std::lock_guard<std::mutex> locker(m_lock);
    m_buffer.append(data);
    if (m_buffer.size() >= FlushThreshold)
        emit flushBufferToFileSignal();
}

void DataLogger::flushBufferToFile()
{
    const std::lock_guard<std::mutex> locker(m_lock);
    if (m_buffer.isEmpty())
        return;

    QFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qDebug().noquote() << "Error opening file:" << file.errorString();
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    for (const QString& line : qAsConst(m_buffer))
        stream << line << '\n';
    stream.flush();
    m_buffer.clear();
}
