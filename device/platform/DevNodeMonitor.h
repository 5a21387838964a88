#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// The device nodes the kernel makes itself where /dev is a devtmpfs, watched
// where udev does not run (containers, minimal systems): a hidraw node or a
// USB device node (bus/usb/BBB/DDD) coming or going is a device coming or
// going, whether or not anything else listens. The descriptor turns readable
// on any change in the watched folders.
class TAVIX_DEVICE_EXPORT DevNodeMonitor
{
public:
    static constexpr const char* DeviceFolder = "/dev";

    explicit DevNodeMonitor(const QString& folder = QLatin1String(DeviceFolder));
    ~DevNodeMonitor();
    DevNodeMonitor(const DevNodeMonitor&) = delete;
    DevNodeMonitor& operator=(const DevNodeMonitor&) = delete;

    // -1 when the folder cannot be watched.
    int descriptor() const { return m_descriptor; }
    // Reads every pending change without waiting; how many were of hidraw or
    // USB device nodes.
    int takeAnnouncements();

    // Whether the kernel makes the nodes of the folder: it is a devtmpfs
    // mount point in the mount table given.
    static bool kernelMakesNodes(const QString& folder = QLatin1String(DeviceFolder),
                                 const QString& mountTable = QStringLiteral("/proc/self/mountinfo"));

private:
    enum class Level { Top, Bus, Usb, UsbBus };

    void watch(const QByteArray& path, Level level);
    bool counts(Level level, const QByteArray& name, bool isFolder, const QByteArray& path);

    int m_descriptor = -1;
    QHash<int, QPair<QByteArray, Level>> m_watches;
};
