#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The device data engine as the configuration translators meet it: a
// whole-profile read whose results come back with the file name it was asked
// for, and a whole-profile write. The worker thread and the task runner that
// carry out these requests belong to the engine itself.
class ReadDataHandler : public QObject
{
    Q_OBJECT
public:
    explicit ReadDataHandler(QObject* parent = nullptr);

public slots:
    // Reads the whole profile of the open device; the results arrive through
    // emitReadDeviceData with the same file name.
    void getDeviceData(QString fileName);
    // Write type 1 writes the stored local profile, 0 a cloud profile; any
    // other type does nothing.
    void setWriteTask(QVariantMap dataMap, int writeType);

signals:
    void emitReadDeviceData(QVariantMap dataMap, QString fileName);
};
