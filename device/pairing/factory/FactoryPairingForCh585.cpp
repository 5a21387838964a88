#include "FactoryPairingForCh585.h"

#include "core/DeviceLog.h"

namespace {

constexpr int Ch585KeyboardChip = 8;

} // namespace

FactoryPairingForCh585::FactoryPairingForCh585(QObject* parent)
    : FactoryPairingFor54(parent)
{
}

QStringList FactoryPairingForCh585::extractCh585KeyboardModels() const
{
    return m_catalogue.models({Ch585KeyboardChip}, 0);
}

QStringList FactoryPairingForCh585::extractNordic54MouseModels() const
{
    return m_catalogue.models({6, 3});
}

quint16 FactoryPairingForCh585::getDevicePidFromDeviceName(const QString& name) const
{
    return m_catalogue.pid(name);
}

bool FactoryPairingForCh585::setDeviceRF(QMap<QString, QVariant> params)
{
    // The path is checked as the nRF54 step checks it; no product id is written.
    return writeWiredRecords(params, "[错误] 有线设备对码失败，修改rf失败。") && restartWiredDevice();
}

bool FactoryPairingForCh585::updateDeviceRFAddress(quint32 rf)
{
    static const RecordLayout layout {
        {{0x0C, RfContent::Marker, "[错误] 修改rf失败", nullptr},
         {0x10, RfContent::Rf, "[错误] 修改rf失败", "[信息] 写入rf地址成功"},
         {0x14, RfContent::Backup, "[错误] 修改rf失败", "[信息] 写入rf备份地址成功"}},
        false,
        0x24,
        0x80,
        5,
    };
    return writeRecordSet(layout, rf);
}

bool FactoryPairingForCh585::writeDeviceMemory(quint32 address, const QByteArray& data)
{
    const bool written = writeRecord(Memory::RadioModule, address, data);
    if (!written)
        qCDebug(lcDevice).nospace() << "writeDeviceMemory Fail! addr=" << address;
    return written;
}
