#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder of firmware files, as an unpacked download leaves them.
class FirmwareFolder
{
public:
    // The path of a file in the folder.
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // Writes the file and gives its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    bool isValid() const { return m_folder.isValid(); }

private:
    QTemporaryDir m_folder;
};
