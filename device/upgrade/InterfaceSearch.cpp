#include "InterfaceSearch.h"

#include "core/DeviceLog.h"
#include "transport/UHid.h"

#include <QThread>

InterfaceSearch::Outcome InterfaceSearch::open(UHid& transport, int vid, int pid, const std::atomic<bool>& running,
                                               QString* path, QString* serial) const
{
    int findFailures = 0;
    int openFailures = 0;
    while (running) {
        const QList<QVariant> found = transport.getDeviceList(quint16(vid), quint16(pid), int(usagePage), usage, QString());
        if (found.size() != 1) {
            if (++findFailures < findAttempts)
                continue;
            qCCritical(lcDevice) << "getDeviceList error !" << family;
            return NotFound;
        }
        const QVariantMap entry = found.first().toMap();
        *path = entry.value(QStringLiteral("path")).toString();
        *serial = entry.value(QStringLiteral("serial")).toString();
        if (transport.openSingleDevice(*path))
            return Opened;
        if (++openFailures >= openAttempts) {
            qCCritical(lcDevice) << "openDevice error !";
            return NotOpened;
        }
        QThread::msleep(unsigned(openRetryMs));
        findFailures = 0;
    }
    return Stopped;
}

int InterfaceSearch::errorCode(Outcome outcome)
{
    return outcome == NotFound ? 1002 : 1003;
}

QString InterfaceSearch::errorMessage(Outcome outcome)
{
    return QString::fromLatin1(outcome == NotFound ? "getDeviceList error!" : "openDevice error!");
}
