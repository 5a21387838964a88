#include "FactoryPairingFor54InternetBar.h"

#include "FactoryRecord.h"
#include "FactoryTiming.h"
#include "core/DeviceInfoManager.h"
#include "core/DeviceLog.h"
#include "protocol/BaseProtocol.h"

#include <QtEndian>

#include <utility>

namespace {

constexpr int InternetBarCatalogue = 2;
constexpr int MouseType = 1;
constexpr int StationType = 5;
constexpr int Nordic54InternetBarChip = 11;
constexpr int Nordic54Chip = 6;

// The paired-receiver record and its two copies; the first counts the
// receivers the mouse knows.
constexpr quint32 PairedRecordCopies[] = {0x4C, 0x50, 0x54};
constexpr int PairedRecordRead = 8;
constexpr int MemoryDataByte = 4;
constexpr quint32 DeviceIdAddress = 0x78;
constexpr quint32 ProductIdAddress = 0x04;
constexpr quint32 SerialNumberAddress = 0x5C;
constexpr int DeviceIdBytes = 4;
constexpr int YearCodes = 23;
constexpr int SerialYearMask = 0xF;

} // namespace

FactoryPairingFor54InternetBar::FactoryPairingFor54InternetBar(QObject* parent)
    : FactoryPairingForRealtek(parent)
    , m_catalogue(DeviceInfoManager::getDevices(InternetBarCatalogue))
{
}

FactoryPairingFor54InternetBar::~FactoryPairingFor54InternetBar() = default;

void FactoryPairingFor54InternetBar::setCatalogue(DeviceCatalogue rows)
{
    m_catalogue = FactoryCatalogue(std::move(rows));
}

QStringList FactoryPairingFor54InternetBar::extract54InternetBarMsModels() const
{
    return m_catalogue.models({Nordic54InternetBarChip, Nordic54Chip}, MouseType);
}

QStringList FactoryPairingFor54InternetBar::extract54InternetBarDgModels() const
{
    const QStringList names = m_catalogue.models({Nordic54InternetBarChip}, StationType);
    qCDebug(lcDevice) << "result: " << names;
    return names;
}

int FactoryPairingFor54InternetBar::getChipTypeByDeviceName(const QString& name) const
{
    return m_catalogue.chipType(name);
}

quint16 FactoryPairingFor54InternetBar::getMsPidFromDeviceName(const QString& name) const
{
    return m_catalogue.pid(name);
}

quint16 FactoryPairingFor54InternetBar::getDgPidFromDeviceName(const QString& name) const
{
    return m_catalogue.wirelessPid(name);
}

QString FactoryPairingFor54InternetBar::getMouseSensorCode()
{
    return querySensorCode();
}

void FactoryPairingFor54InternetBar::initSerinalNumberItem(int firstCode, int secondCode, unsigned long counter)
{
    const QDate today = FactoryTiming::today();
    const int yearCode = ((today.year() % 100) % YearCodes) & SerialYearMask;
    m_serialCode =
        quint16((firstCode & 0xF) << 12 | yearCode << 8 | (secondCode & 0x3) << 6 | (today.weekNumber() & 0x3F));
    m_serialCounter = quint16(counter & 0xFFFF);
    m_serialSet = true;
}

quint32 FactoryPairingFor54InternetBar::serialNumber() const
{
    const quint8 low = quint8(m_serialCode & 0xFF);
    // The code word's low byte rotated left by two: the week above the second code.
    const quint8 weekByte = quint8(low << 2 | low >> 6);
    return quint32(m_serialCode >> 8) << 24 | quint32(weekByte) << 16 | m_serialCounter;
}

void FactoryPairingFor54InternetBar::getSerinalNumber(QString& out) const
{
    out = QStringLiteral("%1").arg(serialNumber(), 8, 16, QLatin1Char('0')).toUpper();
}

void FactoryPairingFor54InternetBar::setReloading(bool reloading)
{
    m_reloading = reloading;
}

bool FactoryPairingFor54InternetBar::getReloading() const
{
    return m_reloading;
}

void FactoryPairingFor54InternetBar::setPairType(int type)
{
    m_pairType = type;
}

void FactoryPairingFor54InternetBar::post(const QString& line)
{
    emit postMsg(line);
}

void FactoryPairingFor54InternetBar::finish(bool paired)
{
    emit pairingFinish(paired);
}

void FactoryPairingFor54InternetBar::run()
{
    qCDebug(lcDevice) << "start pair";
    if (m_pairType != MouseMode && m_pairType != ReceiverMode)
        return;
    if (!parametersReady())
        return;
    bool done = false;
    if (m_pairType == ReceiverMode) {
        post(QStringLiteral("[信息] 进入对码模式."));
        done = pairingDongleDevice(m_receiverParams);
        post(done ? QStringLiteral("[信息] 对码完成.") : QStringLiteral("[错误] 底座对码失败."));
    } else {
        post(QStringLiteral("[信息] 开始写入设备信息."));
        qCDebug(lcDevice) << "start mouse pair";
        done = pairingMouseDevice(m_deviceParams);
        post(done ? QStringLiteral("[信息] 写入设备信息完成.") : QStringLiteral("[错误] 写入设备信息失败."));
    }
    finish(done);
}

bool FactoryPairingFor54InternetBar::decodeDeviceId(const QString& text, quint32* id)
{
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    if (bytes.size() < DeviceIdBytes)
        return false;
    *id = qFromBigEndian<quint32>(bytes.constData());
    return true;
}

bool FactoryPairingFor54InternetBar::pairingMouseDevice(QMap<QString, QVariant> params)
{
    const FactoryTiming timing = FactoryTiming::current();
    m_running = true;
    const QString idText = params.value(QStringLiteral("ID")).toString();
    quint32 id = 0;
    // A short ID would put bytes from beyond it into the mouse.
    if (!decodeDeviceId(idText, &id)) {
        qCCritical(lcDevice) << "factory pairing refused the device ID" << idText;
        post(QStringLiteral("[错误] 设备ID无效 (需要8位十六进制数): ") + idText);
        m_running = false;
        return false;
    }
    int recordFailures = 0;
    for (;;) {
        if (!openWiredUnit(params, {timing.mouseRetryMs, false})) {
            m_running = false;
            return false;
        }
        if (rewritePairedRecord() != RecordOutcome::Failed)
            break;
        // A record that will not take its write fails the step in the end.
        if (reachedLimit(recordFailures, timing.recordLimit)) {
            post(QStringLiteral("[错误] 写入已配对的接收器记录失败"));
            m_running = false;
            return false;
        }
    }
    return writeIdAndTypes(id, idText) && writeTargetPid(intParam(params, "Pid"), intParam(params, "tarPid"))
        && restartMouse();
}

FactoryPairingFor54InternetBar::RecordOutcome FactoryPairingFor54InternetBar::rewritePairedRecord()
{
    unsigned char buffer[HidReport::Size] = {};
    buffer[0] = PairedRecordRead;
    qToLittleEndian(PairedRecordCopies[0], buffer + 1);
    const bool read = m_protocol->getDeviceMemory(buffer, FactoryRecord::FrameHead);
    qCDebug(lcDevice) << "getDeviceMemory m_dataBuf";
    if (!read || buffer[0] != HidReport::StatusOk)
        return RecordOutcome::Unread;
    const unsigned char* data = buffer + MemoryDataByte;
    const char record[] = {char(data[0] ? data[0] : 1), 0, char(data[2]), char(data[3])};
    for (quint32 address : PairedRecordCopies) {
        if (!writeRecord(Memory::Device, address, QByteArray(record, sizeof record)))
            return RecordOutcome::Failed;
    }
    return RecordOutcome::Written;
}

bool FactoryPairingFor54InternetBar::writeIdAndTypes(quint32 id, const QString& text)
{
    if (!writeRecord(Memory::Device, DeviceIdAddress, FactoryRecord::word(id))) {
        post(QStringLiteral("[错误] 写入设备ID失败"));
        return false;
    }
    post(QStringLiteral("[信息] 写入设备ID成功 ") + text);
    pause(FactoryTiming::current().stepMs);
    const bool ace = m_deviceParams.value(QStringLiteral("DeviceName")).toString().contains(QLatin1String("ACE"));
    // Their results are only logged: the step goes on.
    setKeyType(ace ? 0 : 1);
    setRollerType(ace ? 1 : 0);
    return true;
}

bool FactoryPairingFor54InternetBar::writeTargetPid(int pid, int targetPid)
{
    if (!writeDeviceMemory(ProductIdAddress, FactoryRecord::word(quint32(targetPid)))) {
        post(QStringLiteral("[错误] 修改pid失败"));
        return false;
    }
    post(pidChangeLine(pid, targetPid));
    pause(FactoryTiming::current().settleMs);
    return true;
}

bool FactoryPairingFor54InternetBar::restartMouse()
{
    if (!m_protocol->resetDevice()) {
        post(QStringLiteral("[错误] 有线设备重启失败。"));
        return false;
    }
    releaseObjects();
    pause(FactoryTiming::current().settleMs);
    m_running = false;
    m_reloading = true;
    return true;
}

bool FactoryPairingFor54InternetBar::pairingDongleDevice(QMap<QString, QVariant> params)
{
    // Without it every receiver would get the same number.
    if (!m_serialSet) {
        qCCritical(lcDevice) << "factory receiver step without a serial number";
        post(QStringLiteral("[错误] 未设置序列号."));
        return false;
    }
    if (!openReceiver(params, "Pid", "Iface", "Usage"))
        return false;
    pause(FactoryTiming::current().stepMs);
    if (!enterReceiverMtp() || !writeReceiverRecords(m_deviceRf) || !writeSerialNumber()
        || !writeReceiverPid(intParam(params, "Pid"), intParam(params, "tarPid")) || !resetReceiver())
        return false;
    m_reloading = true;
    return true;
}

bool FactoryPairingFor54InternetBar::writeSerialNumber()
{
    if (!writeRecord(Memory::Receiver, SerialNumberAddress, FactoryRecord::word(serialNumber()))) {
        post(QStringLiteral("[错误] 写入节点信息失败!"));
        return false;
    }
    post(QStringLiteral("[信息] 写入节点信息成功"));
    return true;
}

bool FactoryPairingFor54InternetBar::setKeyType(int value)
{
    return writeTypeByte(m_keyTypeAddress, value, "setKeyType Fail! ");
}

bool FactoryPairingFor54InternetBar::setRollerType(int value)
{
    return writeTypeByte(m_rollerTypeAddress, value, "setRollerType Fail! ");
}

bool FactoryPairingFor54InternetBar::setSendPackageType(int value)
{
    return writeTypeByte(m_sendPackageTypeAddress, value, "setSendPackageType Fail! ");
}

bool FactoryPairingFor54InternetBar::writeDeviceMemory(quint32 address, const QByteArray& data)
{
    return writeLogged(Memory::Device, address, data, "writeDeviceMemory");
}

bool FactoryPairingFor54InternetBar::writeDongleMemory(quint32 address, const QByteArray& data)
{
    return writeLogged(Memory::Receiver, address, data, "writeDongleMemory");
}
