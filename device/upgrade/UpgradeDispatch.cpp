// BaseDevice: the firmware-upgrade operations. An upgrade runs in an
// upgrader the device holds until its first end or error report.

#include "core/BaseDevice.h"

#include "FirmwareUpgrade.h"
#include "core/DeviceLog.h"

#include <QDir>

namespace {

QVariantMap answer(int code, const char* message)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("msg"), QString::fromLatin1(message)}};
}

} // namespace

// No upgrader of this library takes a package yet: every usable folder is
// refused as not upgradable, never passed off as an upgrade started.
QVariantMap BaseDevice::dispatchUpgrade(const QString& folder, int chipType)
{
    if (!QDir(folder).exists()) {
        qCDebug(lcDevice) << "File directory does not exist!" << folder;
        return answer(0, "File directory does not exist.");
    }
    qCDebug(lcDevice) << "No firmware upgrader for chip type" << chipType;
    return answer(0, "Firmware upgrade is not supported for this device.");
}

QVariantMap BaseDevice::firmwareUpgrade(QString folder, int chipType, const QVariantMap&)
{
    if (chipType == -1)
        chipType = catalogueValue(m_connectType == QLatin1String("wireless") ? RowField::WirelessChipType
                                                                             : RowField::ChipType);
    return dispatchUpgrade(folder, chipType);
}

QVariantMap BaseDevice::firmwareUpgradeForLight(QString folder, QVariantMap)
{
    return dispatchUpgrade(folder, -1);
}

QVariantMap BaseDevice::firmwareUpgradeForTransparent(QString folder, QVariantMap)
{
    return dispatchUpgrade(folder, -1);
}

QVariantMap BaseDevice::firmwareUpgradeForScreen(QString folder, QVariantMap)
{
    return dispatchUpgrade(folder, -1);
}

QVariantMap BaseDevice::firmwareUpgradeForCmedia(QString folder, QVariantMap)
{
    return dispatchUpgrade(folder, -1);
}

void BaseDevice::holdUpgrader(FirmwareUpgrade* upgrader)
{
    m_upgradeWorker = upgrader;
    connect(upgrader, &FirmwareUpgrade::emitSendUpdateProgress, this, &BaseDevice::emitSendUpdateProgress);
    connect(upgrader, &FirmwareUpgrade::emitUpdateFinished, this, &BaseDevice::updateDfuFinished, Qt::QueuedConnection);
    connect(upgrader, &FirmwareUpgrade::updateError, this, &BaseDevice::updateDfuError, Qt::QueuedConnection);
}

void BaseDevice::startUpgrader()
{
    m_upgradeWorker->running = true;
    m_upgradeWorker->start(QThread::HighestPriority);
}

// Only the held upgrader's first report ends it; later reports, and those
// of an upgrader already released, are only passed on. The upgrader is
// deleted once control has left the event loop that ran this slot.
void BaseDevice::releaseUpgrader()
{
    // The reporter may be gone by now: compared, never used.
    const QObject* reporter = sender();
    if (!m_upgradeWorker || (reporter && reporter != m_upgradeWorker))
        return;
    m_upgradeWorker->running = false;
    m_upgradeWorker->exit(0);
    m_upgradeWorker->wait();
    m_upgradeWorker->deleteLater();
    m_upgradeWorker = nullptr;
}

void BaseDevice::updateDfuFinished()
{
    if (m_screenUpgrade) {
        m_screenUpgrade = false;
        endScreenUpdate();
    }
    releaseUpgrader();
    emit emitUpdateDfuFinished();
}

void BaseDevice::updateDeviceIsHeadPhone(bool headPhone)
{
    m_headPhone = headPhone;
}

void BaseDevice::updateDfuError(int errorCode, QString errorMsg)
{
    releaseUpgrader();
    emit updateError(errorCode, errorMsg);
}
