#include "DeviceInfo.h"

#include "HomeListTiming.h"
#include "core/BaseDevice.h"
#include "shell/SafeName.h"
#include "shell/TimedSteps.h"

#include <QDebug>
#include <QPointer>

namespace {

// What an internet-bar report's "code" says of the receiver's mouse.
struct InternetCode
{
    int code;
    bool connected;
    bool paired; // another mouse took the receiver: its stored settings go
};

constexpr InternetCode InternetCodes[] = {
    {0xB0, true, false},
    {0xB1, true, true},
    {0xB3, false, false},
};

const InternetCode* internetCode(int code)
{
    for (const InternetCode& entry : InternetCodes) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

} // namespace

DeviceInfo::DeviceInfo(QObject* parent)
    : QObject(parent)
{
}

DeviceInfo::~DeviceInfo()
{
    delete m_device;
}

void DeviceInfo::setDevice(BaseDevice* device)
{
    if (device == m_device)
        return;
    delete m_device;
    m_device = device;
}

void DeviceInfo::openDevice()
{
    m_dataInfo.isOpen = false;
    if (!m_device) {
        qCritical().noquote() << "DeviceInfo::openDevice(): no device object for" << m_dataInfo.deviceName;
        return;
    }
    connect(m_device, &BaseDevice::emitOpenDeviceSucceed, this, &DeviceInfo::onOpenDeviceSucceed, Qt::UniqueConnection);
    connect(m_device, &BaseDevice::emitCustomChange, this, &DeviceInfo::onCustomChange, Qt::UniqueConnection);
    connect(m_device, &BaseDevice::emitInternetChange, this, &DeviceInfo::onInternetChange, Qt::UniqueConnection);
    connect(m_device, &BaseDevice::emitConfigChange, this, &DeviceInfo::onConfigChange, Qt::UniqueConnection);
    m_device->openDevice(m_dataInfo.devicePath, m_dataInfo.deviceReportPath, m_dataInfo.address,
                         m_dataInfo.connectType);
}

void DeviceInfo::gateOnOpen(TimedSteps& steps)
{
    const QPointer<DeviceInfo> held(this);
    steps.addGate(
        m_device, &BaseDevice::emitOpenDeviceSucceed, [held] { return !held || held->m_dataInfo.isOpen; },
        HomeListTiming::current().openLimitMs);
}

// The device's set-up talks to it, with pauses: where its requests run,
// once the row shows it open, and before what the listeners of opened ask.
void DeviceInfo::onOpenDeviceSucceed()
{
    m_dataInfo.isOpen = true;
    emit updateDeviceDataInfo(m_dataInfo);
    BaseDevice* device = m_device;
    device->runRequest([device] { device->loadDevice(); }, RequestEffect::readDevice());
    emit opened(this);
}

void DeviceInfo::onCustomChange(const QVariantMap& customData)
{
    takeBattery(customData);
    emit updateDeviceDataInfo(m_dataInfo);
}

void DeviceInfo::onInternetChange(const QVariantMap& internetData)
{
    takeBattery(internetData);
    m_dataInfo.oldDeviceName = internetData.value(QStringLiteral("OldName")).toString();
    m_dataInfo.oldDeviceType = internetData.value(QStringLiteral("OldDeviceType")).toInt();
    const InternetCode* code = internetCode(internetData.value(QStringLiteral("code")).toInt());
    if (!code)
        return;
    const int mousePid = internetData.value(QStringLiteral("MousePid")).toInt();
    if (code->paired) {
        // The name comes from the device and becomes a folder name. The
        // configuration is the one this receiver's mouse used, as its card
        // shows it: no other device's, and nothing asked of the device.
        const QString deviceName = internetData.value(QStringLiteral("DeviceName")).toString();
        if (!isSafePathName(deviceName))
            qCritical().noquote() << "DeviceInfo: a receiver reported an unusable device name; nothing deleted";
        else if (m_dataInfo.curConfigName.isEmpty())
            qCritical().noquote() << "DeviceInfo:" << deviceName
                                  << "reported a new pairing before its configuration was known; nothing deleted";
        else
            emit deleteDeviceConfig(deviceName, m_dataInfo.curConfigName);
        emit devicePair();
    }
    emit updateInternetDeviceDataInfo(m_dataInfo, mousePid, code->connected);
}

// A report without battery keys says nothing of the battery: the known
// value stays.
void DeviceInfo::takeBattery(const QVariantMap& report)
{
    const auto status = report.constFind(QStringLiteral("BatStatus"));
    if (status != report.constEnd())
        m_dataInfo.batteryStatus = status->toInt();
    const auto level = report.constFind(QStringLiteral("Electricity"));
    if (level != report.constEnd())
        m_dataInfo.batteryValue = level->toString();
}

void DeviceInfo::takeConfigName(const QString& name)
{
    m_dataInfo.curConfigName = name;
}

// The device's own notice of a configuration it switched to.
void DeviceInfo::onConfigChange(const QVariantMap& change)
{
    const auto name = change.constFind(QStringLiteral("ConfigName"));
    if (name == change.constEnd())
        return;
    takeConfigName(name->toString());
    emit updateDeviceDataInfo(m_dataInfo);
}

QString DeviceInfo::configNameInList(const QVariantMap& configInfo, int id)
{
    for (const QVariant& row : configInfo.value(QStringLiteral("DataList")).toList()) {
        const QVariantMap entry = row.toMap();
        if (entry.value(QStringLiteral("ID")).toInt() == id)
            return entry.value(QStringLiteral("Name")).toString();
    }
    return QString();
}
