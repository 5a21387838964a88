#include "FactoryPairingForRealtek.h"

#include "FactoryRecord.h"
#include "FactoryTiming.h"
#include "core/DeviceLog.h"
#include "protocol/BaseProtocol.h"
#include "protocol/CommandId.h"
#include "transport/UHid.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// The word setDonglePid sends after the product id.
constexpr unsigned short ProductIdWord = 0x3003;
constexpr quint32 RealtekDeviceRecord = 0x14;
constexpr quint32 RealtekReceiverRecord = 0x20;
constexpr quint32 RealtekReceiverMarker = 0x08;

constexpr quint32 Nordic54ReceiverRf = 0x20;
constexpr quint32 Nordic54ReceiverMarker = 0x08;
constexpr quint32 Nordic54ReceiverBackup = 0x24;
// The receiver keeps three copies of its product id.
constexpr quint32 Nordic54ReceiverPidCopies[] = {0x04, 0x14, 0x18};
const char* const Nordic54PidCopyNames[] = {"one", "two", "three"};
// The raw requests; the first byte is the report id.
constexpr unsigned char Nordic54MtpRequest[] = {0x06, 0xA0, 0x85};
constexpr unsigned char Nordic54ResetRequest[] = {0x06, 0xAC, 0xA7};
constexpr unsigned char Nordic54SensorRequest[] = {0x06, 0xFF, 0xA3, 0x01};
constexpr int Nordic54SensorRequestLength = 33;
constexpr int Nordic54SensorCodeByte = 8;

// The write of each memory, by FactoryPairingForRealtek::Memory.
struct MemoryWrite
{
    unsigned short commandId;
    bool (BaseProtocol::*write)(ReportSpan, unsigned char);
};
const MemoryWrite MemoryWrites[] = {
    {CommandId::WriteDeviceMemory, &BaseProtocol::setDeviceMemory},
    {CommandId::WriteReceiverMemory, &BaseProtocol::setDgMemory},
    {CommandId::WriteRadioMemory, &BaseProtocol::setRfRAM},
};

template<std::size_t N>
void placeRequest(unsigned char (&buffer)[HidReport::Size], const unsigned char (&bytes)[N])
{
    std::copy(bytes, bytes + N, buffer);
}

} // namespace

FactoryPairingForRealtek::FactoryPairingForRealtek(QObject* parent)
    : QThread(parent)
{
}

FactoryPairingForRealtek::~FactoryPairingForRealtek()
{
    releaseObjects();
}

void FactoryPairingForRealtek::SetParameters(QMap<QString, QVariant> deviceParams,
                                             QMap<QString, QVariant> receiverParams, quint32 rfAddress)
{
    m_deviceParams = deviceParams;
    m_receiverParams = receiverParams;
    m_deviceRf = rfAddress;
    m_receiverRf = rfAddress;
    m_parametersSet = true;
}

void FactoryPairingForRealtek::post(const QString& line)
{
    emit postMsg(line);
}

void FactoryPairingForRealtek::finish(bool paired)
{
    emit pairingFinish(paired);
}

bool FactoryPairingForRealtek::parametersReady()
{
    if (m_parametersSet)
        return true;
    // Without them both units would get address 0.
    qCCritical(lcDevice) << "factory pairing started without parameters";
    post(QStringLiteral("[错误] 未设置对码参数."));
    finish(false);
    return false;
}

void FactoryPairingForRealtek::run()
{
    if (!parametersReady())
        return;
    post(QStringLiteral("[信息] 进入对码模式."));
    if (!setDeviceRF(m_deviceParams)) {
        post(QStringLiteral("[错误] 有线设备对码失败."));
        finish(false);
        return;
    }
    if (!setDongleRF(m_receiverParams)) {
        post(QStringLiteral("[错误] 接收器对码失败."));
        finish(false);
        return;
    }
    pause(FactoryTiming::current().finishMs);
    post(QStringLiteral("[信息] 对码成功!"));
    finish(true);
}

void FactoryPairingForRealtek::replaceObjects(const QVariantMap& framing)
{
    releaseObjects();
    m_hid = std::make_unique<UHid>(nullptr, nullptr, nullptr);
    m_protocol = std::make_unique<BaseProtocol>(m_hid.get(), framing, nullptr, nullptr, nullptr);
}

void FactoryPairingForRealtek::releaseObjects()
{
    m_protocol.reset();
    m_hid.reset();
}

int FactoryPairingForRealtek::intParam(const QVariantMap& params, const char* key)
{
    return params.value(QLatin1String(key)).toInt();
}

void FactoryPairingForRealtek::pause(int ms)
{
    QThread::msleep(ulong(ms));
}

void FactoryPairingForRealtek::logIds(const char* head, int vid, const char* pidName, int pid, int iface) const
{
    qCDebug(lcDevice).nospace() << head << "vid:" << vid << pidName << pid << "iface:" << iface;
}

QStringList FactoryPairingForRealtek::unitPaths(const QVariantMap& params, const char* pidKey, const char* ifaceKey,
                                                const char* usageKey)
{
    QStringList paths;
    const QList<QVariant> entries =
        m_hid->getDeviceList(quint16(intParam(params, "Vid")), quint16(intParam(params, pidKey)),
                             intParam(params, ifaceKey), quint16(intParam(params, usageKey)));
    for (const QVariant& entry : entries)
        paths.append(entry.toMap().value(QStringLiteral("path")).toString());
    return paths;
}

QString FactoryPairingForRealtek::findSingle(const QVariantMap& params, const char* pidKey, const char* ifaceKey,
                                             const char* usageKey, int* found)
{
    const QStringList paths = unitPaths(params, pidKey, ifaceKey, usageKey);
    *found = paths.size();
    return paths.size() == 1 ? paths.first() : QString();
}

bool FactoryPairingForRealtek::openWiredUnit(const QVariantMap& params, const UnitSearch& search)
{
    const FactoryTiming timing = FactoryTiming::current();
    int misses = 0;
    int openFailures = 0;
    for (;;) {
        replaceObjects(m_deviceParams);
        int found = 0;
        const QString path = findSingle(params, "Pid", "Iface", "Usage", &found);
        if (found != 1) {
            if (reachedLimit(misses, timing.missLimit)) {
                logIds("getDeviceList fail: ", intParam(params, "Vid"), " pid:", intParam(params, "Pid"),
                       intParam(params, "Iface"));
                post(QStringLiteral("[错误] 有线设备对码失败,枚举设备失败。"));
                return false;
            }
            pause(search.retryMs);
            continue;
        }
        misses = 0;
        if (search.checkPath && path.isEmpty()) {
            post(QStringLiteral("[错误] 有线设备路径非法!"));
            return false;
        }
        if (m_hid->openSingleDevice(path))
            return true;
        if (reachedLimit(openFailures, timing.openLimit)) {
            qCDebug(lcDevice) << "openSingleDevice fail." << path;
            post(QStringLiteral("[错误] 有线设备对码失败，打开设备失败。"));
            return false;
        }
        pause(timing.retryMs);
    }
}

bool FactoryPairingForRealtek::setDeviceRF(QMap<QString, QVariant> params)
{
    m_running = true;
    const bool opened = openWiredUnit(params, {FactoryTiming::current().retryMs, false});
    m_running = false;
    if (!opened)
        return false;
    if (!updateDeviceRFAddress(m_deviceRf)) {
        qCDebug(lcDevice) << "updateDeviceRFAddress fail:" << m_deviceRf;
        post(QStringLiteral("[错误] 有线设备对码失败，写入RF地址失败。"));
        return false;
    }
    qCDebug(lcDevice) << "updateDeviceRFAddress rfAddress:" << m_deviceRf;
    releaseObjects();
    pause(FactoryTiming::current().settleMs);
    return true;
}

bool FactoryPairingForRealtek::setDongleRF(QMap<QString, QVariant> params)
{
    const FactoryTiming timing = FactoryTiming::current();
    const int pid = intParam(params, "Pid");
    int currentPid = intParam(params, "CurrentPid");
    int misses = 0;
    int openFailures = 0;
    bool result = false;
    m_running = true;
    while (m_running) {
        if (!m_hid)
            replaceObjects(m_deviceParams);
        if (currentPid != pid) {
            const PidChange change = changeReceiverPid(params, currentPid, pid);
            if (change == PidChange::Failed)
                break;
            if (change == PidChange::Changed) {
                currentPid = pid;
                continue;
            }
        }
        int found = 0;
        const QString path = findSingle(params, "Pid", "Iface", "Usage", &found);
        if (found != 1) {
            if (reachedLimit(misses, timing.missLimit)) {
                logIds("getDeviceList fail: ", intParam(params, "Vid"), " pid:", pid, intParam(params, "Iface"));
                post(QStringLiteral("[错误] Dongle对码失败，枚举失败。"));
                break;
            }
            pause(timing.settleMs);
            continue;
        }
        misses = 0;
        if (!m_hid->openSingleDevice(path)) {
            if (reachedLimit(openFailures, timing.openLimit)) {
                qCDebug(lcDevice) << "openSingleDevice fail." << path;
                post(QStringLiteral("[错误] Dongle对码失败，打开失败。"));
                break;
            }
            pause(timing.retryMs);
            continue;
        }
        result = writeOpenedReceiver();
        break;
    }
    m_running = false;
    return result;
}

FactoryPairingForRealtek::PidChange FactoryPairingForRealtek::changeReceiverPid(const QVariantMap& params,
                                                                                int currentPid, int pid)
{
    int found = 0;
    const QString path = findSingle(params, "CurrentPid", "Iface", "Usage", &found);
    if (found != 1) {
        logIds("getDeviceList fail 0: ", intParam(params, "Vid"), " currentPid:", currentPid,
               intParam(params, "Iface"));
        post(QStringLiteral("[错误] Dongle对码失败，枚举失败。"));
        return PidChange::Failed;
    }
    if (!m_hid->openSingleDevice(path)) {
        post(QStringLiteral("[错误] Dongle对码失败，打开失败。"));
        return PidChange::Failed;
    }
    // A refused change goes on to the write, which misses the receiver
    // still under its old id; the next attempt tries the change again.
    if (!ChangePid(pid))
        return PidChange::Refused;
    // The receiver restarts under its new id: the next attempt finds it anew.
    releaseObjects();
    pause(FactoryTiming::current().settleMs);
    return PidChange::Changed;
}

bool FactoryPairingForRealtek::writeOpenedReceiver()
{
    // A receiver that refuses MTP mode ends the step without a line of its own.
    if (!m_protocol->setDgMTPMode())
        return false;
    const bool written = updateDongleRFAddress(m_receiverRf);
    if (written) {
        qCDebug(lcDevice) << "write rfAddress:" << m_receiverRf;
        pause(FactoryTiming::current().settleMs);
    } else {
        qCDebug(lcDevice) << "write rfAddress fail:" << m_receiverRf;
        post(QStringLiteral("[错误] Dongle对码失败，写入RF地址失败。"));
    }
    // Restarted whatever the records' outcome.
    const bool reset = m_protocol->resetDongle();
    if (!reset) {
        qCDebug(lcDevice) << "resetDongle Fail! " << false;
        post(QStringLiteral("[错误] Dongle重启失败。"));
    }
    releaseObjects();
    return written && reset;
}

bool FactoryPairingForRealtek::reachedLimit(int& count, int limit)
{
    return count++ >= limit - 1;
}

bool FactoryPairingForRealtek::updateDeviceRFAddress(quint32 rf)
{
    const bool written = writeRecord(Memory::Device, RealtekDeviceRecord, FactoryRecord::markedRf(rf, 3));
    if (!written)
        qCDebug(lcDevice) << "updateDeviceRFAddress Fail! ";
    return written;
}

bool FactoryPairingForRealtek::updateDongleRFAddress(quint32 rf)
{
    using namespace FactoryRecord;
    if (!writeRecord(Memory::Receiver, RealtekReceiverRecord, word(rf) + markedRf(rf, 2))) {
        qCDebug(lcDevice) << "updateDongleRFAddress1 Fail! ";
        return false;
    }
    if (!writeRecord(Memory::Receiver, RealtekReceiverMarker, word(Marker))) {
        qCDebug(lcDevice) << "updateDongleRFAddress2 Fail! ";
        return false;
    }
    return true;
}

bool FactoryPairingForRealtek::ChangePid(int pid)
{
    if (!m_protocol)
        return false;
    unsigned char reply[HidReport::Size] = {};
    return m_protocol->setDonglePid(quint16(pid), reply, ProductIdWord) == 1 && reply[0] == HidReport::StatusOk;
}

bool FactoryPairingForRealtek::writeRecord(Memory memory, quint32 address, const QByteArray& data)
{
    return sendFrame(memory, FactoryRecord::frame(address, data));
}

bool FactoryPairingForRealtek::sendFrame(Memory memory, const QByteArray& frame)
{
    if (!m_protocol)
        return false;
    const CommandTable& table = m_protocol->commandTable();
    const MemoryWrite& write = MemoryWrites[int(memory)];
    const auto command = table.find(write.commandId);
    if (command == table.end())
        return false;
    const quint32 address = qFromLittleEndian<quint32>(frame.constData() + 1);
    if (int(command->second.size()) + frame.size() > CommandRequest::FrameSize) {
        qCCritical(lcDevice).nospace() << "memory frame of " << frame.size() << " bytes at " << address
                                       << " does not fit one report";
        post(QStringLiteral("[错误] 写入数据过长, 地址 0x%1 未写入").arg(address, 0, 16));
        return false;
    }
    unsigned char buffer[HidReport::Size] = {};
    std::memcpy(buffer, frame.constData(), size_t(frame.size()));
    const ReportSpan span(buffer);
    return (m_protocol.get()->*write.write)(span, static_cast<unsigned char>(frame.size()));
}

bool FactoryPairingForRealtek::writeLogged(Memory memory, quint32 address, const QByteArray& data, const char* name)
{
    const bool written = writeRecord(memory, address, data);
    if (!written)
        qCDebug(lcDevice).nospace() << name << " Fail! addr=" << address;
    return written;
}

bool FactoryPairingForRealtek::writeTypeByte(quint32 address, int value, const char* failure)
{
    QByteArray frame = FactoryRecord::frame(address, FactoryRecord::word(quint32(value) & 0xFF));
    // Only the low byte goes out; the report's zeros fill the word.
    frame.truncate(FactoryRecord::FrameHead + 1);
    const bool written = sendFrame(Memory::Device, frame);
    if (!written)
        qCDebug(lcDevice) << failure;
    return written;
}

QString FactoryPairingForRealtek::querySensorCode()
{
    replaceObjects(m_deviceParams);
    int found = 0;
    const QString path = findSingle(m_deviceParams, "Pid", "Iface", "Usage", &found);
    if (found != 1) {
        post(QStringLiteral("[错误] 未检测到鼠标"));
        return QString();
    }
    if (!m_hid->openSingleDevice(path)) {
        post(QStringLiteral("[错误] 鼠标设备访问失败"));
        return QString();
    }
    unsigned char buffer[HidReport::Size] = {};
    placeRequest(buffer, Nordic54SensorRequest);
    if (m_protocol->sendMessage(buffer, buffer, Nordic54SensorRequestLength, true) == 0) {
        post(QStringLiteral("[错误] 获取鼠标传感器类型失败"));
        return QString();
    }
    const QString code = QString::number(buffer[Nordic54SensorCodeByte]);
    post(QStringLiteral("[信息] 鼠标传感器类型获取成功 ") + code);
    return code;
}

bool FactoryPairingForRealtek::openReceiver(const QVariantMap& params, const char* pidKey, const char* ifaceKey,
                                            const char* usageKey)
{
    replaceObjects(m_receiverParams);
    int found = 0;
    const QString path = findSingle(params, pidKey, ifaceKey, usageKey, &found);
    if (found == 0) {
        post(QStringLiteral("[错误] 未发现接收器!"));
        return false;
    }
    // With several the records could reach the wrong unit.
    if (found > 1) {
        qCCritical(lcDevice) << "factory pairing found" << found << "receivers";
        post(QStringLiteral("[错误] 发现多个接收器, 请只连接一个!"));
        return false;
    }
    if (path.isEmpty()) {
        post(QStringLiteral("[错误] 接收器路径非法!"));
        return false;
    }
    if (!m_hid->openSingleDevice(path)) {
        post(QStringLiteral("[错误] 打开设备失败!"));
        return false;
    }
    return true;
}

bool FactoryPairingForRealtek::enterReceiverMtp()
{
    unsigned char buffer[HidReport::Size] = {};
    placeRequest(buffer, Nordic54MtpRequest);
    if (m_protocol->sendMessage(buffer, buffer, sizeof Nordic54MtpRequest, true) == 0) {
        post(QStringLiteral("[错误] 进入MTP模式失败!"));
        return false;
    }
    pause(FactoryTiming::current().settleMs);
    return true;
}

bool FactoryPairingForRealtek::writeReceiverRecords(quint32 rf)
{
    using namespace FactoryRecord;
    const int stepMs = FactoryTiming::current().stepMs;
    if (!writeLogged(Memory::Receiver, Nordic54ReceiverRf, word(rf), "writeDongleMemory")) {
        post(QStringLiteral("[错误] 写入rf地址失败"));
        return false;
    }
    post(QStringLiteral("[信息] 写入rf地址成功"));
    pause(stepMs);
    if (!writeLogged(Memory::Receiver, Nordic54ReceiverMarker, word(Marker), "writeDongleMemory")) {
        post(QStringLiteral("[错误] 修改接收器pid失败"));
        return false;
    }
    pause(stepMs);
    if (!writeLogged(Memory::Receiver, Nordic54ReceiverBackup, markedRf(rf, 2), "writeDongleMemory")) {
        post(QStringLiteral("[错误] 写入rf备份地址失败"));
        return false;
    }
    post(QStringLiteral("[信息] 写入rf备份地址成功"));
    pause(stepMs);
    return true;
}

bool FactoryPairingForRealtek::writeReceiverPid(int currentPid, int targetPid)
{
    const FactoryTiming timing = FactoryTiming::current();
    for (int copy = 0; currentPid != targetPid && copy < 3; ++copy) {
        const QString name = QLatin1String(Nordic54PidCopyNames[copy]);
        if (!writeLogged(Memory::Receiver, Nordic54ReceiverPidCopies[copy], FactoryRecord::word(quint32(targetPid)),
                         "writeDongleMemory")) {
            post(QStringLiteral("[错误] 修改接收器pid %1失败").arg(name));
            return false;
        }
        post(QStringLiteral("[信息] 修改接收器pid %1成功").arg(name));
        pause(timing.settleMs);
    }
    post(pidChangeLine(currentPid, targetPid));
    pause(timing.receiverResetMs);
    return true;
}

bool FactoryPairingForRealtek::resetReceiver()
{
    unsigned char buffer[HidReport::Size] = {};
    placeRequest(buffer, Nordic54ResetRequest);
    if (!m_protocol->set_input_report(buffer, sizeof Nordic54ResetRequest)) {
        post(QStringLiteral("[错误] 接收器复位失败!"));
        return false;
    }
    pause(FactoryTiming::current().settleMs);
    post(QStringLiteral("[信息] 接收器复位完成"));
    return true;
}

QString FactoryPairingForRealtek::pidChangeLine(int from, int to)
{
    return QStringLiteral("[信息] 修改pid成功 ") + QString::number(uint(from), 16) + QStringLiteral("->")
        + QString::number(uint(to), 16);
}
