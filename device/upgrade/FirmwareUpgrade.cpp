#include "FirmwareUpgrade.h"

#include <QElapsedTimer>

namespace {

int number(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toInt();
}

} // namespace

FirmwareUpgrade::FirmwareUpgrade(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : QThread(parent)
    , deviceInfo(std::move(deviceInfo))
    , vid(number(this->deviceInfo, "Vid"))
    , pid(number(this->deviceInfo, connectType == QLatin1String("wireless") ? "WirelessPid" : "Pid"))
    , iface(number(this->deviceInfo, "Iface"))
{
    // Runs on the ending thread itself, after run() returned.
    connect(
        this, &QThread::finished, this, [this] { m_threadEnded.store(true, std::memory_order_release); },
        Qt::DirectConnection);
}

void FirmwareUpgrade::acknowledgeEnd() const
{
    m_threadEnded.load(std::memory_order_acquire);
}

bool FirmwareUpgrade::initFirmwareUpgrade()
{
    return true;
}

bool FirmwareUpgrade::judgmentWCHUpdateType()
{
    return true;
}

bool FirmwareUpgrade::updateFirmware(unsigned short, unsigned short)
{
    return false;
}

bool FirmwareUpgrade::updateFirmware(unsigned short, unsigned short, unsigned short)
{
    return false;
}

void FirmwareUpgrade::Test() { }

void FirmwareUpgrade::setUpdateMethod(bool) { }

void FirmwareUpgrade::setUpdateDeviceIsHeadPhone(bool) { }

void FirmwareUpgrade::delayMicroseconds(int us)
{
    const qint64 until = qint64(us) * 1000;
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < until) {
    }
}
