#include "MappedFiles.h"

#include <QFile>

namespace MappedFiles {

QStringList paths()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList result;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        if (!result.contains(path))
            result.append(path);
    }
    return result;
}

bool any(const QString& part)
{
    for (const QString& path : paths()) {
        if (path.contains(part))
            return true;
    }
    return false;
}

} // namespace MappedFiles
