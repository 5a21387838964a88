#include "FirmwareFolder.h"

#include "TestAppEnvironment.h"

QString FirmwareFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString file = path(name);
    TestAppEnvironment::writeFile(file, bytes);
    return file;
}
