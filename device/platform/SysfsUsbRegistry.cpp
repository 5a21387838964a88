#include "SysfsUsbRegistry.h"

#include <QFile>

#include <dirent.h>

SysfsUsbRegistry::SysfsUsbRegistry(const QString& folder)
    : m_folder(QFile::encodeName(folder))
{
}

int SysfsUsbRegistry::entryCount()
{
    DIR* folder = opendir(m_folder.constData());
    if (!folder)
        return 0;
    int count = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    closedir(folder);
    return count;
}
