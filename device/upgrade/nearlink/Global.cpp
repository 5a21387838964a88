#include "Global.h"

#include "NearLinkLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <string.h>

namespace {

constexpr qint64 MaxBufferSize = std::numeric_limits<int>::max() - 64;

} // namespace

void secureZeroMemory(void* data, unsigned long length)
{
    if (data && length)
        explicit_bzero(data, length);
}

void secureClear(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        secureZeroMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
    bytes.clear();
}

bool Global::OpenForReading(QFile& file)
{
    const QFileInfo info(file.fileName());
    return info.isFile() && !info.isSymLink() && file.open(QIODevice::ReadOnly);
}

unsigned int Global::ReadFileData(const QString& path, QByteArray& data, unsigned int& length)
{
    data.clear();
    const QString cleaned = QDir::cleanPath(path);
    if (cleaned.isEmpty())
        return ReadFailed;
    QFile file(cleaned);
    if (!OpenForReading(file))
        return ReadFailed;
    // One byte more than the file, within what a QByteArray can hold.
    const qint64 size = file.size() + 1;
    if (size > MaxBufferSize) {
        qCCritical(lcNearLink) << "Memory is not compliant";
        return ReadFailed;
    }
    length = static_cast<unsigned int>(size);
    data = QByteArray(int(size), '\0');
    if (file.read(data.data(), size) <= 0) {
        qCCritical(lcNearLink).noquote() << QStringLiteral("打开升级文件错误：Error:") + file.errorString();
        data.clear();
        return ReadFailed;
    }
    return length;
}

void Global::EndianSwap(unsigned char* data, unsigned int length)
{
    if (data)
        std::reverse(data, data + length);
}
