#include "SingleImage.h"

#include "core/DeviceLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SingleImage {

bool read(const QString& folder, const QStringList& suffixes, QByteArray* bytes)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return false;
    const QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    if (files.size() != 1)
        return false;
    if (!suffixes.isEmpty() && !suffixes.contains(QFileInfo(files.first()).suffix().toUpper()))
        return false;
    QFile file(dir.filePath(files.first()));
    if (!file.exists()) {
        qCCritical(lcDevice) << "文件路径不对或者文件不存在" << file.fileName();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

} // namespace SingleImage
