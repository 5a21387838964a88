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
