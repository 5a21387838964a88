#include "FactoryPairingFor54.h"

#include "FactoryRecord.h"
#include "FactoryTiming.h"
#include "core/DeviceLog.h"
#include "core/ModelData.h"
#include "protocol/BaseProtocol.h"
#include "transport/UHid.h"

#include <algorithm>
#include <utility>

namespace {

constexpr quint32 Nordic54ProductIdAddress = 0x04;
constexpr int Nordic54SlotBytes = 12;
constexpr int ChipTypeWithRoller = 3;
// The lines of a failed slot write, as the stations know them.
const char* const SlotFailures[] = {
    "[错误] 写入索引0位置的RF地址失败", "[错误] 写入索引1位置的RF地址失败",  "[错误] 写入索引2位置的RF地址失败",
    "[错误] 写入索引3位置的RF地址失败", "[错误] 写入索引4位置的RF地址9失败",
};

} // namespace

FactoryPairingFor54::FactoryPairingFor54(QObject* parent)
    : FactoryPairingForRealtek(parent)
{
}

FactoryPairingFor54::~FactoryPairingFor54() = default;

void FactoryPairingFor54::setCatalogue(DeviceCatalogue rows)
{
    m_catalogue = FactoryCatalogue(std::move(rows));
}

QStringList FactoryPairingFor54::extractXQNordicL15Models() const
{
    return m_catalogue.models({6}, -1, ModelData::factorySeriesText());
}

QStringList FactoryPairingFor54::extractXQNordicH20Models() const
{
    return m_catalogue.models({3}, -1, ModelData::factorySeriesText());
}

QStringList FactoryPairingFor54::extractXQNordicLM20Models() const
{
    return m_catalogue.models({17}, -1, ModelData::factorySeriesText());
}

quint16 FactoryPairingFor54::getMsPidFromDeviceName(const QString& name) const
{
    return m_catalogue.pid(name);
}

quint16 FactoryPairingFor54::getDgPidFromDeviceName(const QString& name) const
{
    return m_catalogue.wirelessPid(name);
}

int FactoryPairingFor54::getChipTypeByDeviceName(const QString& name) const
{
    return m_catalogue.chipType(name);
}

void FactoryPairingFor54::post(const QString& line)
{
    emit postMsg(line);
}

void FactoryPairingFor54::finish(bool paired)
{
    emit pairingFinish(paired);
}

void FactoryPairingFor54::run()
{
    if (!parametersReady())
        return;
    const int finishMs = FactoryTiming::current().finishMs;
    post(QStringLiteral("[信息] 进入对码模式."));
    if (!setDeviceRF(m_deviceParams)) {
        pause(finishMs);
        post(QStringLiteral("[错误] 有线设备对码失败."));
        finish(false);
        return;
    }
    post(QStringLiteral("[信息] 有线设备对码完成."));
    const bool paired = setDongleRF(m_receiverParams);
    pause(finishMs);
    if (paired) {
        post(QStringLiteral("[信息] 接收器对码完成."));
        post(QStringLiteral("<font color='#228B22'>[信息] 对码成功!</font>"));
    } else {
        post(QStringLiteral("[错误] 接收器对码失败."));
    }
    finish(paired);
}

bool FactoryPairingFor54::writeWiredRecords(const QVariantMap& params, const char* failure)
{
    const FactoryTiming timing = FactoryTiming::current();
    m_running = true;
    if (!openWiredUnit(params, {timing.mouseRetryMs, true}))
        return false;
    if (!updateDeviceRFAddress(m_deviceRf)) {
        qCDebug(lcDevice) << "updateDeviceRFAddress fail:" << m_deviceRf;
        post(QString::fromUtf8(failure));
        return false;
    }
    pause(timing.settleMs);
    return true;
}

bool FactoryPairingFor54::setDeviceRF(QMap<QString, QVariant> params)
{
    const FactoryTiming timing = FactoryTiming::current();
    if (!writeWiredRecords(params, "[错误] 有线设备对码失败，修改pid失败。"))
        return false;
    const int pid = intParam(params, "Pid");
    const int targetPid = intParam(params, "tarPid");
    if (!writeDeviceMemory(Nordic54ProductIdAddress, FactoryRecord::word(quint32(targetPid)))) {
        post(QStringLiteral("[错误] 修改pid失败"));
        return false;
    }
    post(pidChangeLine(pid, targetPid));
    pause(timing.settleMs);
    return restartWiredDevice();
}

bool FactoryPairingFor54::restartWiredDevice()
{
    if (!m_protocol->resetDevice()) {
        post(QStringLiteral("[错误] 有线设备重启失败。"));
        return false;
    }
    qCDebug(lcDevice) << "updateDeviceRFAddress rfAddress:" << m_deviceRf;
    releaseObjects();
    pause(FactoryTiming::current().settleMs);
    m_running = false;
    return true;
}

unsigned char FactoryPairingFor54::slotIndex() const
{
    return static_cast<unsigned char>(intParam(m_deviceParams, "index") & 0xFF);
}

bool FactoryPairingFor54::updateDeviceRFAddress(quint32 rf)
{
    static const RecordLayout layout {
        {{0x08, RfContent::Marker, "[错误] 修改pid失败", nullptr},
         {0x20, RfContent::Rf, "[错误] 写入rf地址失败", "[信息] 写入rf地址成功"},
         {0x24, RfContent::Backup, "[错误] 写入rf备份地址失败", "[信息] 写入rf备份地址成功"}},
        true,
        0x4C,
        0x80,
        3,
    };
    return writeRecordSet(layout, rf);
}

bool FactoryPairingFor54::writeRecordSet(const RecordLayout& layout, quint32 rf)
{
    using namespace FactoryRecord;
    const int stepMs = FactoryTiming::current().stepMs;
    for (const RfWrite& write : layout.rfWrites) {
        const QByteArray data = write.content == RfContent::Marker ? word(Marker)
            : write.content == RfContent::Rf                       ? word(rf)
                                                                   : markedRf(rf, 2);
        if (!writeDeviceMemory(write.address, data)) {
            post(QString::fromUtf8(write.failure));
            return false;
        }
        if (write.success)
            post(QString::fromUtf8(write.success));
        pause(stepMs);
    }
    if (layout.withTypes) {
        setKeyAndRollerTypes();
        pause(stepMs);
    }
    const unsigned char index = slotIndex();
    if (!writeDeviceMemory(layout.pairedRecord, pairedReceivers(index))) {
        post(QStringLiteral("[错误] 已配对的接收器数量写入 失败"));
        return false;
    }
    post(QStringLiteral("[信息] 写入已配对的接收器数量: ") + QString::number(index + 1));
    pause(stepMs);
    if (index >= layout.slotCount)
        return true;
    if (!writeDeviceMemory(layout.firstSlot + quint32(Nordic54SlotBytes * index), word(rf).repeated(3))) {
        post(QString::fromUtf8(SlotFailures[index]));
        return false;
    }
    post(QStringLiteral("[信息] 写入索引%1位置的RF地址").arg(index));
    pause(stepMs);
    return true;
}

void FactoryPairingFor54::setKeyAndRollerTypes()
{
    const QString name = m_deviceParams.value(QStringLiteral("DeviceName")).toString();
    const QStringList& rollerMice = ModelData::factoryRollerTypeMice();
    const bool roller = intParam(m_deviceParams, "ChipType") == ChipTypeWithRoller
        || std::any_of(rollerMice.begin(), rollerMice.end(),
                       [&name](const QString& text) { return name.contains(text, Qt::CaseSensitive); });
    const bool plain = !roller && name.contains(ModelData::factoryPlainRollerMice(), Qt::CaseSensitive);
    // Their results are only logged: the record set goes on.
    setKeyType(roller || plain ? 0 : 1);
    setRollerType(roller ? 1 : 0);
}

bool FactoryPairingFor54::setKeyType(int value)
{
    return writeTypeByte(m_keyTypeAddress, value, "setKeyType Fail! ");
}

bool FactoryPairingFor54::setRollerType(int value)
{
    return writeTypeByte(m_rollerTypeAddress, value, "setRollerType Fail! ");
}

bool FactoryPairingFor54::setSendPackageType(int value)
{
    return writeTypeByte(m_sendPackageTypeAddress, value, "setSendPackageType Fail! ");
}

bool FactoryPairingFor54::writeDeviceMemory(quint32 address, const QByteArray& data)
{
    return writeLogged(Memory::Device, address, data, "writeDeviceMemory");
}

bool FactoryPairingFor54::writeDongleMemory(quint32 address, const QByteArray& data)
{
    return writeLogged(Memory::Receiver, address, data, "writeDongleMemory");
}

bool FactoryPairingFor54::setDongleRF(QMap<QString, QVariant> params)
{
    post(QStringLiteral("[信息] 进入接收器处理"));
    post(QStringLiteral("[信息] 执行初始化"));
    if (!openReceiver(params, "WirelessPid", "WirelessIface", "WirelessUsage"))
        return false;
    pause(FactoryTiming::current().stepMs);
    return enterReceiverMtp() && writeReceiverRecords(m_deviceRf)
        && writeReceiverPid(intParam(params, "WirelessPid"), intParam(params, "tarPid")) && resetReceiver();
}

QString FactoryPairingFor54::get54MouseSensorCode()
{
    return querySensorCode();
}
