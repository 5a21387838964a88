#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>
#include <QStringList>

struct udev;
struct udev_monitor;

// udev's announcements of devices of some subsystems coming, going or
// changing, as a descriptor that turns readable when one arrives. Where udev
// does not run (no control socket, as in many containers) nothing would
// ever be announced, so there is no descriptor and callers poll.
class TAVIX_DEVICE_EXPORT UdevMonitor
{
public:
    static constexpr const char* ControlSocket = "/run/udev/control";

    explicit UdevMonitor(const QStringList& subsystems, const QString& controlSocket = QLatin1String(ControlSocket));
    ~UdevMonitor();
    UdevMonitor(const UdevMonitor&) = delete;
    UdevMonitor& operator=(const UdevMonitor&) = delete;

    // -1 when nothing is announced here.
    int descriptor() const { return m_descriptor; }
    // Reads every pending announcement without waiting; how many there were.
    int takeAnnouncements();

private:
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    int m_descriptor = -1;
};
