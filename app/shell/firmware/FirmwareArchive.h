#pragma once

#include <QString>
#include <QStringList>

// A downloaded firmware archive, unpacked only when every entry stays inside
// the target folder: an absolute path, a ".." step or a symbolic link
// refuses the whole archive before anything is written.
class FirmwareArchive
{
public:
    // The files written below folder; empty when the archive was refused,
    // could not be read, or held nothing.
    static QStringList extract(const QString& zipPath, const QString& folder);
    // Whether an entry of that name, written below folder, stays there.
    static bool staysInside(const QString& entryName, const QString& folder);
};
