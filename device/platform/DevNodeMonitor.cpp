#include "DevNodeMonitor.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

#include <dirent.h>

namespace {

constexpr uint32_t Changes = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

// The folder's entries that are folders, by name.
QList<QByteArray> subfolders(const QByteArray& path)
{
    QList<QByteArray> names;
    DIR* folder = opendir(path.constData());
    if (!folder)
        return names;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] != '.' && entry->d_type == DT_DIR)
            names.append(QByteArray(entry->d_name));
    }
    closedir(folder);
    return names;
}

} // namespace

DevNodeMonitor::DevNodeMonitor(const QString& folder)
    : m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_descriptor < 0)
        return;
    const QByteArray top = QFile::encodeName(folder);
    watch(top, Level::Top);
    if (m_watches.isEmpty()) {
        close(m_descriptor);
        m_descriptor = -1;
    }
}

DevNodeMonitor::~DevNodeMonitor()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

// Watches a folder and, below it, the folders on the way to USB device
// nodes that already exist.
void DevNodeMonitor::watch(const QByteArray& path, Level level)
{
    const int id = inotify_add_watch(m_descriptor, path.constData(), Changes | IN_ONLYDIR);
    if (id < 0)
        return;
    m_watches.insert(id, {path, level});
    for (const QByteArray& name : subfolders(path))
        counts(level, name, true, path + '/' + name);
}

// Whether a node of this name, at this level, is a hidraw or USB device
// node; a folder on the way to USB device nodes is watched as it comes.
bool DevNodeMonitor::counts(Level level, const QByteArray& name, bool isFolder, const QByteArray& path)
{
    switch (level) {
    case Level::Top:
        if (isFolder && name == "bus")
            watch(path, Level::Bus);
        return name.startsWith("hidraw");
    case Level::Bus:
        if (isFolder && name == "usb")
            watch(path, Level::Usb);
        return false;
    case Level::Usb:
        if (isFolder)
            watch(path, Level::UsbBus);
        return isFolder;
    case Level::UsbBus:
        return true;
    }
    return false;
}

int DevNodeMonitor::takeAnnouncements()
{
    if (m_descriptor < 0)
        return 0;
    int count = 0;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = read(m_descriptor, buffer, sizeof buffer);
        if (length <= 0)
            return count;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_IGNORED) {
                m_watches.remove(event->wd);
                continue;
            }
            const auto watched = m_watches.constFind(event->wd);
            if (watched == m_watches.constEnd() || event->len == 0)
                continue;
            const QByteArray name(event->name);
            const bool added = event->mask & (IN_CREATE | IN_MOVED_TO);
            const bool isFolder = added && (event->mask & IN_ISDIR);
            if (counts(watched->second, name, isFolder, watched->first + '/' + name))
                ++count;
        }
    }
}

bool DevNodeMonitor::kernelMakesNodes(const QString& folder, const QString& mountTable)
{
    QFile table(mountTable);
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray mountPoint = QFile::encodeName(folder);
    // "id parent major:minor root mount-point options ... - type source ...";
    // a later mount on the same point hides the earlier ones.
    // Files in /proc report no size, so QFile would see their end at once.
    QByteArray type;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const int separator = fields.indexOf("-");
        if (separator > 4 && separator + 1 < fields.size() && fields.at(4) == mountPoint)
            type = fields.at(separator + 1);
    }
    return type == "devtmpfs";
}
