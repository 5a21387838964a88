#include "ZipArchive.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>

namespace {

// The file-type bits of a zip entry's external attributes.
constexpr quint32 LinkMode = 0120777;
constexpr quint32 FileMode = 0100644;

// One time for every entry, so that an archive's bytes are the same at every
// run and committed seeds stay put.
const QDateTime EntryTime(QDate(2026, 1, 1), QTime(0, 0));

} // namespace

bool ZipArchive::write(const QString& path) const
{
    const QByteArray archive = bytes();
    QFile file(path);
    return !archive.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(archive) == archive.size();
}

QByteArray ZipArchive::bytes() const
{
    QBuffer buffer;
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return {};
    for (const Entry& entry : m_entries) {
        QuaZipNewInfo info(entry.name);
        info.dateTime = EntryTime;
        info.externalAttr = (entry.link ? LinkMode : FileMode) << 16;
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, info) || file.write(entry.bytes) != entry.bytes.size())
            return {};
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0 ? buffer.data() : QByteArray();
}

QByteArray ZipArchive::of(const QString& name, const QByteArray& bytes)
{
    ZipArchive zip;
    zip.add(name, bytes);
    return zip.bytes();
}
