#include "UdevMonitor.h"

#include <QFile>

#include <libudev.h>

UdevMonitor::UdevMonitor(const QStringList& subsystems, const QString& controlSocket)
{
    if (!QFile::exists(controlSocket))
        return;
    m_udev = udev_new();
    if (!m_udev)
        return;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor)
        return;
    for (const QString& subsystem : subsystems)
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, subsystem.toLatin1().constData(), nullptr);
    if (udev_monitor_enable_receiving(m_monitor) < 0)
        return;
    m_descriptor = udev_monitor_get_fd(m_monitor);
}

UdevMonitor::~UdevMonitor()
{
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

int UdevMonitor::takeAnnouncements()
{
    if (m_descriptor < 0)
        return 0;
    int count = 0;
    // The monitor's socket does not block: an empty queue answers null.
    while (udev_device* device = udev_monitor_receive_device(m_monitor)) {
        udev_device_unref(device);
        ++count;
    }
    return count;
}
