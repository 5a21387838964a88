#include "ReadDataHandler.h"

ReadDataHandler::ReadDataHandler(QObject* parent)
    : QObject(parent)
{
}

// Until the task runner exists there is no open device to run tasks against.
void ReadDataHandler::getDeviceData(QString)
{
}

void ReadDataHandler::setWriteTask(QVariantMap, int)
{
}
