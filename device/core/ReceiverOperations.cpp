// BaseDevice: the USB receiver of a wireless device and its receiver-side
// features.

#include "BaseDevice.h"

#include "DeviceLog.h"
#include "DeviceMessages.h"
#include "DeviceTiming.h"
#include "QueryReply.h"

#include <QThread>
#include <QtEndian>

#include <algorithm>

namespace {

// The system display mode: read on chip type 8, fixed on the others.
constexpr int DisplayModeChip = 8;
constexpr int DisplayModeLength = 4;
constexpr int ChipZero = 0;
constexpr int ChipZeroDisplayMode = 2;

constexpr int ReceiverRfAddressLength = 8;

// The pair list: eight 32-bit ids from device-memory address 52, read as six
// and then two. 0 and all ones mark an empty slot, and so does this value in
// slot 0.
constexpr unsigned short PairListFirstAddress = 52;
constexpr int PairListFirstCount = 24;
constexpr unsigned short PairListSecondAddress = 76;
constexpr int PairListSecondCount = 8;
constexpr quint32 EmptySlot = 0xFFFFFFFF;
constexpr quint32 EmptyFirstSlot = 0xFDBA63D5;
constexpr int PairListSlots = 8;

// The receiver records of the 433 MHz receivers.
constexpr int ReceiverIdByte = 5;

} // namespace

// Without a reading there is no mode to report.
QVariantMap BaseDevice::getSystemDisplayMode()
{
    const DeviceLock lock(this);
    int mode = 0;
    if (chipType() == DisplayModeChip) {
        if (!readMemory(m_addresses.systemDisplayMode, DisplayModeLength)) {
            qCDebug(lcDevice) << "[ERROR]BaseDevice::getSystemDisplayMode(): Failed to read system mode";
            return failure("获取系统模式失败！");
        }
        mode = memoryData()[0];
    } else if (chipType() == ChipZero) {
        mode = ChipZeroDisplayMode;
    }
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取系统模式成功！"),
                            QVariantMap {{QStringLiteral("SystemMode"), mode}});
}

QVariantMap BaseDevice::getDgPaiState()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    const int result = m_protocol ? m_protocol->getDgPaiState(m_dataBuf) : 0;
    const QueryTexts texts {"getDgPaiState", "获配对状态信息失败！", "获配对状态信息超时！", "获配对状态信息成功！",
                            "获配对状态信息失败！"};
    return judgeQuery(result, m_dataBuf.bytes(), texts, [this] {
        return QVariantMap {{QStringLiteral("MSPaiState"), int(m_dataBuf[1])},
                            {QStringLiteral("KBPaiState"), int(m_dataBuf[2])}};
    });
}

bool BaseDevice::clearDgPaiState(int which)
{
    return logged(forward(&BaseProtocol::clearDgPaiState, static_cast<unsigned char>(which)), "clearDgPaiState Fail! ");
}

bool BaseDevice::exitDgPaiState()
{
    return logged(forward(&BaseProtocol::exitDgPaiState), "exitDgPaiState Fail! ");
}

bool BaseDevice::resetDongle()
{
    return logged(forward(&BaseProtocol::resetDongle), "resetDongle Fail! ");
}

bool BaseDevice::resDgDefaultSet()
{
    return logged(forward(&BaseProtocol::resDgDefaultSet), "resDgDefaultSet Fail! ");
}

bool BaseDevice::restoreAdminSettings()
{
    return logged(forward(&BaseProtocol::restoreAdminSettings), "Failed to call restoreAdminSettings()");
}

QVariantMap BaseDevice::getDgFWVersion()
{
    return readReceiverVersion(
        [](const unsigned char* reply) { return versionText(qFromLittleEndian<quint32>(reply + 1)); });
}

QVariantMap BaseDevice::readReceiverVersion(const std::function<QString(const unsigned char* reply)>& format)
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    const int result = m_protocol ? m_protocol->getDgFWVersion(m_dataBuf) : 0;
    const QueryTexts texts {"getDgFWVersion", DeviceMessages::text(DeviceMessages::DongleVersionFailed),
                            DeviceMessages::text(DeviceMessages::DongleVersionTimedOut), "获取dongle版本信息成功！",
                            DeviceMessages::text(DeviceMessages::DongleVersionFailed)};
    return judgeQuery(result, m_dataBuf.bytes(), texts, [this, &format] {
        return QVariantMap {{QStringLiteral("Version"), format(m_dataBuf.bytes())}};
    });
}

unsigned int BaseDevice::getDgRFAddress()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    if (!m_protocol)
        return 0;
    m_dataBuf[0] = ReceiverRfAddressLength;
    qToLittleEndian(m_addresses.receiverRfAddress, m_dataBuf.span() + 1);
    const bool read = m_protocol->getDgMemory(m_dataBuf, MemoryHeader) && m_dataBuf[0] == HidReport::StatusOk;
    return read ? qFromLittleEndian<quint32>(memoryData()) : 0;
}

void BaseDevice::setFailNumber(bool failed)
{
    const DeviceLock lock(this);
    if (m_protocol)
        m_protocol->setFailNumber(failed);
}

void BaseDevice::testGetRF()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    if (m_protocol)
        m_protocol->testGetRF(m_dataBuf);
    qCDebug(lcDevice).noquote() << QString::asprintf("m_dataBuf 0:%x-%x-%x-%x-%x-%x-%x-%x", m_dataBuf[0], m_dataBuf[1],
                                                     m_dataBuf[2], m_dataBuf[3], m_dataBuf[4], m_dataBuf[5],
                                                     m_dataBuf[6], m_dataBuf[7]);
}

// A read counts only when the device accepted it: a refused one leaves
// zeros, which would read as empty slots.
bool BaseDevice::readPairList(unsigned short address, int count)
{
    m_dataBuf.clear();
    return m_protocol && m_protocol->devicePairID(m_dataBuf, static_cast<unsigned char>(count), address)
        && m_dataBuf[0] == HidReport::StatusOk;
}

QVariantList BaseDevice::getDevicePairlistID()
{
    const DeviceLock lock(this);
    if (!readPairList(PairListFirstAddress, PairListFirstCount))
        return {};
    const unsigned char* data = memoryData();
    if (std::all_of(data, data + PairListFirstCount, [](unsigned char byte) { return byte == 0; }))
        return {};
    std::array<quint32, PairListSlots> ids {};
    for (int slot = 0; slot < PairListFirstCount / 4; ++slot)
        ids[slot] = qFromLittleEndian<quint32>(data + 4 * slot);
    if (ids[0] == EmptyFirstSlot)
        ids[0] = EmptySlot;

    pauseUnlessGone(DeviceTiming::current().pairListPauseMs);
    if (!readPairList(PairListSecondAddress, PairListSecondCount)) {
        qCDebug(lcDevice) << "Fail to get getDevicelistYZ fail";
        return {};
    }
    for (int slot = PairListFirstCount / 4; slot < PairListSlots; ++slot)
        ids[slot] = qFromLittleEndian<quint32>(data + 4 * (slot - PairListFirstCount / 4));

    QVariantList paired;
    for (quint32 id : ids)
        paired.append(id != 0 && id != EmptySlot);
    return paired;
}

// The receiver records count only when the receiver accepted the read.
bool BaseDevice::readReceiverRecord(bool (BaseProtocol::*read)(ReportSpan))
{
    m_dataBuf.clear();
    return m_protocol && ((*m_protocol).*read)(ReportSpan(m_dataBuf)) && m_dataBuf[0] == HidReport::StatusOk;
}

qint64 BaseDevice::getDgID()
{
    const DeviceLock lock(this);
    if (!readReceiverRecord(&BaseProtocol::getDgID))
        return -1;
    const qint64 id = m_dataBuf[ReceiverIdByte];
    qCDebug(lcDevice) << "433频道索引: " << id;
    return id;
}

qint64 BaseDevice::getDgNode()
{
    const DeviceLock lock(this);
    if (!readReceiverRecord(&BaseProtocol::getDgNode))
        return -1;
    const qint64 node = qFromLittleEndian<quint32>(memoryData());
    qCDebug(lcDevice) << "433节点信息: " << node;
    return node;
}

qint64 BaseDevice::getDgGateway()
{
    const DeviceLock lock(this);
    if (!readReceiverRecord(&BaseProtocol::getDgGateway))
        return -1;
    const qint64 gateway = qFromLittleEndian<quint32>(memoryData());
    qCDebug(lcDevice) << "433网关地址: " << gateway;
    return gateway;
}

qint64 BaseDevice::getDgChannel()
{
    const DeviceLock lock(this);
    return readReceiverRecord(&BaseProtocol::getDgChannel) ? memoryData()[0] + 1 : -1;
}

bool BaseDevice::setDgChannel(unsigned char channel)
{
    return forward(&BaseProtocol::setDgChannel, channel);
}

bool BaseDevice::set433MHzTestMode(unsigned char mode, unsigned char level)
{
    return forward(&BaseProtocol::set433MHzTestMode, mode, level);
}

bool BaseDevice::inDgWorkModeTest()
{
    return forward(&BaseProtocol::inDgWorkModeTest);
}

bool BaseDevice::setWorkModeSingle()
{
    return forward(&BaseProtocol::setWorkModeSingle);
}

bool BaseDevice::setWorkModeRF()
{
    return forward(&BaseProtocol::setWorkModeRF);
}

bool BaseDevice::setWorkModeLF()
{
    return forward(&BaseProtocol::setWorkModeLF);
}

bool BaseDevice::setWorkModeIF()
{
    return forward(&BaseProtocol::setWorkModeIF);
}

bool BaseDevice::setWorkModeHF()
{
    return forward(&BaseProtocol::setWorkModeHF);
}

bool BaseDevice::setDgNormalMode()
{
    return forward(&BaseProtocol::setDgNormalMode);
}
