#include "DevicePairing.h"

#include "core/DeviceLog.h"
#include "core/ModelData.h"

DevicePairing::DevicePairing(QString deviceName, QString connectType, QObject* parent)
    : QThread(parent)
    , m_deviceName(std::move(deviceName))
    , m_connectType(std::move(connectType))
{
    const ModelData::CatalogueEntry* model = ModelData::findModel(m_deviceName);
    const DeviceRow row = model ? model->row : DeviceRow {};
    m_vid = row[RowField::Vid];
    m_pid = row[RowField::WirelessPid];
    m_deviceType = row[RowField::DeviceType];
    m_chipType = row[RowField::ChipType];
    m_iface = row[RowField::WirelessIface];
    m_usage = row[RowField::WirelessUsage];

    m_deviceInfo.insert(QStringLiteral("DeviceName"), m_deviceName);
    m_deviceInfo.insert(QStringLiteral("Vid"), m_vid);
    m_deviceInfo.insert(QStringLiteral("Pid"), m_pid);
    m_deviceInfo.insert(QStringLiteral("DeviceType"), m_deviceType);
    m_deviceInfo.insert(QStringLiteral("ConnectType"), m_connectType);
    m_deviceInfo.insert(QStringLiteral("Usage"), m_usage);
    m_deviceInfo.insert(QStringLiteral("ChipTypes"), m_chipType);
}

void DevicePairing::setDeviceID_YZ(int id)
{
    m_deviceId = id;
}

void DevicePairing::run()
{
    if (!m_running.exchange(false))
        return;
    qCCritical(lcDevice).noquote() << "DevicePairing: no receiver sequence for" << metaObject()->className() << "-"
                                  << m_deviceName << "not paired";
    emit sigPairing(false);
}
