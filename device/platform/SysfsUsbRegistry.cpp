#include "SysfsUsbRegistry.h"

#include "UdevMonitor.h"

#include <QFile>

#include <dirent.h>

SysfsUsbRegistry::SysfsUsbRegistry(const QString& folder)
    : m_folder(QFile::encodeName(folder))
{
}

SysfsUsbRegistry::~SysfsUsbRegistry() = default;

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

int SysfsUsbRegistry::changeNotifier()
{
    if (!m_monitor)
        m_monitor = std::make_unique<UdevMonitor>(QStringList {QStringLiteral("usb"), QStringLiteral("hidraw")});
    return m_monitor->descriptor();
}

void SysfsUsbRegistry::takeChanges()
{
    if (m_monitor)
        m_monitor->takeAnnouncements();
}
