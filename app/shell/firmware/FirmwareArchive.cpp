#include "FirmwareArchive.h"

#include "shell/SafeName.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfileinfo.h>

#include <QDebug>
#include <QDir>
#include <QRegularExpression>

namespace {

bool isAbsoluteName(const QString& name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) || drive.match(name).hasMatch();
}

// Archives made elsewhere may separate with backslashes.
bool stepsUp(const QString& name)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    return name.split(separators).contains(QStringLiteral(".."));
}

} // namespace

bool FirmwareArchive::staysInside(const QString& entryName, const QString& folder)
{
    if (entryName.isEmpty() || isAbsoluteName(entryName) || stepsUp(entryName))
        return false;
    return isInsideFolder(folder + QLatin1Char('/') + entryName, folder);
}

QStringList FirmwareArchive::extract(const QString& zipPath, const QString& folder)
{
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip)) {
        qCritical().noquote() << "Cannot open the firmware archive" << zipPath;
        return {};
    }
    const QList<QuaZipFileInfo64> entries = zip.getFileInfoList64();
    if (entries.isEmpty()) {
        qCritical().noquote() << "The firmware archive holds nothing:" << zipPath;
        return {};
    }
    for (const QuaZipFileInfo64& entry : entries) {
        if (entry.isSymbolicLink() || !staysInside(entry.name, folder)) {
            qCritical().noquote() << "Refused the firmware archive" << zipPath << "for its entry" << entry.name;
            return {};
        }
    }
    zip.close();
    return JlCompress::extractDir(zipPath, folder);
}
