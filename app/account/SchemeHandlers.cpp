#include "SchemeHandlers.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace SchemeHandlers {
namespace {

// Desktop entries and association lists are small; anything larger is
// not one.
constexpr qint64 MaxFileSize = 1 << 20;

QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (file.size() > MaxFileSize || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Calls take(key, value) for each entry of the groups accepted.
template<typename Accept, typename Take>
void forEachEntry(const QByteArray& text, Accept accept, Take take)
{
    bool inGroup = false;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inGroup = accept(line);
            continue;
        }
        const int equals = line.indexOf('=');
        if (inGroup && equals > 0)
            take(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
}

QStringList listOf(const QByteArray& value)
{
    QStringList items;
    for (const QByteArray& item : value.split(';')) {
        // Sized, so that a NUL inside an item cannot cut it to nothing.
        if (!item.isEmpty())
            items << QString::fromUtf8(item.constData(), item.size());
    }
    return items;
}

bool anyEntryHandles(const QString& mimeType, const QStringList& applicationDirs)
{
    for (const QString& dir : applicationDirs) {
        QDirIterator entries(dir, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            if (entryHandles(readSmallFile(entries.next()), mimeType))
                return true;
        }
    }
    return false;
}

bool entryExists(const QString& name, const QStringList& applicationDirs)
{
    // Entries in subfolders are named with "-" in place of "/".
    for (const QString& dir : applicationDirs) {
        QString relative = name;
        for (int dash = -1;;) {
            if (QFileInfo(dir + QLatin1Char('/') + relative).isFile())
                return true;
            dash = relative.indexOf(QLatin1Char('-'), dash + 1);
            if (dash < 0)
                break;
            relative[dash] = QLatin1Char('/');
        }
    }
    return false;
}

bool anyListedEntryExists(const QString& mimeType, const QStringList& applicationDirs, const QStringList& listDirs)
{
    for (const QString& dir : listDirs) {
        const QByteArray list = readSmallFile(dir + QStringLiteral("/mimeapps.list"));
        for (const QString& name : listedEntries(list, mimeType)) {
            if (name.endsWith(QLatin1String(".desktop")) && !name.contains(QLatin1String(".."))
                && entryExists(name, applicationDirs))
                return true;
        }
    }
    return false;
}

} // namespace

bool entryHandles(const QByteArray& desktopEntry, const QString& mimeType)
{
    bool declared = false;
    bool hidden = false;
    forEachEntry(
        desktopEntry, [](const QByteArray& group) { return group == "[Desktop Entry]"; },
        [&](const QByteArray& key, const QByteArray& value) {
            if (key == "MimeType")
                declared = listOf(value).contains(mimeType);
            else if (key == "Hidden")
                hidden = value == "true";
        });
    return declared && !hidden;
}

QStringList listedEntries(const QByteArray& associations, const QString& mimeType)
{
    QStringList names;
    const QByteArray wanted = mimeType.toUtf8();
    forEachEntry(
        associations,
        [](const QByteArray& group) { return group == "[Default Applications]" || group == "[Added Associations]"; },
        [&](const QByteArray& key, const QByteArray& value) {
            if (key == wanted)
                names << listOf(value);
        });
    return names;
}

bool hasHandler(const QString& scheme, const QStringList& applicationDirs, const QStringList& configDirs)
{
    if (scheme.isEmpty())
        return false;
    const QString mimeType = QStringLiteral("x-scheme-handler/") + scheme;
    return anyEntryHandles(mimeType, applicationDirs)
        || anyListedEntryExists(mimeType, applicationDirs, configDirs + applicationDirs);
}

} // namespace SchemeHandlers
