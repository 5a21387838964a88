#include "DevicePairing.h"

#include "PairingTiming.h"

#include "core/DeviceLog.h"
#include "core/ModelData.h"
#include "protocol/BaseProtocol.h"
#include "protocol/PollStop.h"
#include "transport/ThreadHandOff.h"
#include "transport/UHid.h"

#include <QElapsedTimer>
#include <QtEndian>

#include <cstring>
#include <ctime>
#include <random>

namespace {

// The word the receiver takes with a new product id.
constexpr unsigned short ProductIdWord = 0x3003;
// A stop is seen this soon during a pause.
constexpr int StopCheckMs = 10;

// The advertising access address, and the limits of the address rules.
constexpr quint32 AdvertisingAddress = 0x8E89BED6;
constexpr int LongestRun = 7;
constexpr int MinimumLowOctet = 3;
constexpr int MinimumHighTransitions = 2;
constexpr int MaximumLowTransitions = 11;

// The RF address as the device memory keeps it: [count][address].
constexpr unsigned char RfAddressCount = 8;
constexpr quint32 RfAddressLocation = 0x18;
constexpr int MemoryRequestLength = 5;
// Reply data starts here.
constexpr int ReplyData = 4;

// Transitions between neighbouring bits from bit `low` up to bit `high`.
int transitions(quint32 value, int low, int high)
{
    int count = 0;
    for (int bit = low; bit < high; ++bit)
        count += ((value >> bit) & 1U) != ((value >> (bit + 1)) & 1U);
    return count;
}

int longestRun(quint32 value)
{
    int longest = 1;
    int run = 1;
    for (int bit = 1; bit < 32; ++bit) {
        run = ((value >> bit) & 1U) == ((value >> (bit - 1)) & 1U) ? run + 1 : 1;
        longest = qMax(longest, run);
    }
    return longest;
}

bool singleBit(quint32 value)
{
    return value && !(value & (value - 1));
}

quint32 replyAddress(const unsigned char* reply)
{
    return qFromLittleEndian<quint32>(reply + ReplyData);
}

} // namespace

DevicePairing::DevicePairing(QString deviceName, QString connectType, QObject* parent)
    : QThread(parent)
    , m_deviceName(std::move(deviceName))
    , m_connectType(std::move(connectType))
{
    m_pid = takeRow()[RowField::WirelessPid];
    fillDeviceInfo(true);
    announceEnds(this);
}

void DevicePairing::fillDeviceInfo(bool withConnectType)
{
    m_deviceInfo.clear();
    m_deviceInfo.insert(QStringLiteral("DeviceName"), m_deviceName);
    m_deviceInfo.insert(QStringLiteral("Vid"), m_vid);
    m_deviceInfo.insert(QStringLiteral("Pid"), m_pid);
    m_deviceInfo.insert(QStringLiteral("DeviceType"), m_deviceType);
    if (withConnectType)
        m_deviceInfo.insert(QStringLiteral("ConnectType"), m_connectType);
    m_deviceInfo.insert(QStringLiteral("Usage"), m_usage);
    // With the trailing s the protocol frames as for chip 0, the framing
    // these receivers answer in.
    m_deviceInfo.insert(QStringLiteral("ChipTypes"), m_chipType);
}

DeviceRow DevicePairing::takeRow()
{
    const ModelData::CatalogueEntry* model = ModelData::findModel(m_deviceName);
    const DeviceRow row = model ? model->row : DeviceRow {};
    m_vid = row[RowField::Vid];
    m_deviceType = row[RowField::DeviceType];
    m_chipType = row[RowField::ChipType];
    m_iface = row[RowField::WirelessIface];
    m_usage = row[RowField::WirelessUsage];
    return row;
}

void DevicePairing::takeParameters(const QVariantMap& params)
{
    m_deviceName = params.value(QStringLiteral("DeviceRealName")).toString();
    takeRow();
    m_currentPid = params.value(QStringLiteral("WirelessPid")).toInt();
    m_pid = params.value(QStringLiteral("tarPid")).toInt();
    fillDeviceInfo(false);
}

DevicePairing::~DevicePairing() = default;

void DevicePairing::setDeviceID_YZ(int id)
{
    m_deviceId = id;
}

void DevicePairing::frameForChip()
{
    m_deviceInfo.insert(QStringLiteral("ChipType"), m_chipType);
}

bool DevicePairing::ChangePid(int pid)
{
    std::memset(m_replyBuffer, 0, sizeof m_replyBuffer);
    return m_protocol && m_protocol->setDonglePid(quint16(pid), m_replyBuffer, ProductIdWord) == 1
        && m_replyBuffer[0] == HidReport::StatusOk;
}

quint32 DevicePairing::getDgRFAddress()
{
    std::memset(m_replyBuffer, 0, sizeof m_replyBuffer);
    const bool read = m_protocol && m_protocol->getDgRFAddress(m_replyBuffer);
    return read && m_replyBuffer[0] == HidReport::StatusOk ? replyAddress(m_replyBuffer) : 0;
}

quint32 DevicePairing::getRFAddress()
{
    std::memset(m_replyBuffer, 0, sizeof m_replyBuffer);
    m_replyBuffer[0] = RfAddressCount;
    qToLittleEndian(RfAddressLocation, m_replyBuffer + 1);
    const bool read = m_protocol && m_protocol->getDeviceMemory(m_replyBuffer, MemoryRequestLength);
    return read && m_replyBuffer[0] == HidReport::StatusOk ? replyAddress(m_replyBuffer) : 0;
}

quint32 DevicePairing::generate_access_address()
{
    std::random_device source("/dev/urandom");
    std::mt19937 generator(quint32(source()) ^ quint32(std::time(nullptr)));
    std::uniform_int_distribution<quint32> draw(0, 0xFFFFFFFF);
    for (;;) {
        const quint32 address = draw(generator) & 0xFFFFFFFC;
        if (is_valid_access_address(address))
            return address;
    }
}

bool DevicePairing::is_valid_access_address(quint32 address)
{
    const quint8 low = quint8(address);
    const bool octetsEqual =
        low == quint8(address >> 8) && low == quint8(address >> 16) && low == quint8(address >> 24);
    return !singleBit(address ^ AdvertisingAddress) && !octetsEqual && longestRun(address) <= LongestRun
        && low >= MinimumLowOctet && transitions(address, 26, 31) >= MinimumHighTransitions
        && transitions(address, 0, 15) <= MaximumLowTransitions;
}

bool DevicePairing::createObjects()
{
    if (!m_hid)
        m_hid = std::make_unique<UHid>(nullptr, nullptr, nullptr);
    if (m_protocol)
        return false;
    m_protocol = std::make_unique<BaseProtocol>(m_hid.get(), m_deviceInfo, nullptr, nullptr, nullptr);
    PollStop::watch(&m_running);
    return true;
}

void DevicePairing::releaseObjects()
{
    m_protocol.reset();
    m_hid.reset();
}

void DevicePairing::closeAndRelease()
{
    if (m_hid)
        m_hid->closeDevice();
    releaseObjects();
}

bool DevicePairing::pause(int ms) const
{
    QElapsedTimer clock;
    clock.start();
    while (m_running && clock.elapsed() < ms)
        QThread::msleep(ulong(qMin<qint64>(StopCheckMs, ms - clock.elapsed())));
    return m_running;
}

bool DevicePairing::finish(bool paired)
{
    m_ended = true;
    if (!m_running.exchange(false))
        return false;
    emit sigPairing(paired);
    return true;
}

void DevicePairing::fail(Failure why)
{
    if (finish(false))
        announceFailure(why);
}

void DevicePairing::announceFailure(Failure)
{
}

void DevicePairing::logIds(const char* head, const char* pidName, int pid) const
{
    qCCritical(lcDevice) << head << "m_vid:" << m_vid << pidName << pid << "m_iface:" << m_iface;
}

QString DevicePairing::findReceiver(int pid)
{
    const QList<QVariant> found = m_hid->getDeviceList(quint16(m_vid), quint16(pid), m_iface, quint16(m_usage));
    return found.size() == 1 ? found.first().toMap().value(QStringLiteral("path")).toString() : QString();
}

DevicePairing::Change DevicePairing::changeProductId(const std::function<bool()>& change)
{
    const QString path = findReceiver(m_currentPid);
    if (path.isEmpty()) {
        logIds("getDeviceList fail 0: ", " m_pid:", m_pid);
        fail(Failure::NoReceiver);
        return Change::Failed;
    }
    if (!m_hid->openSingleDevice(path)) {
        fail(Failure::NoReceiver);
        return Change::Failed;
    }
    if (!change())
        return Change::Refused;
    // The receiver restarts under its new id: the next pass finds it anew.
    releaseObjects();
    m_currentPid = m_pid;
    return Change::Changed;
}

bool DevicePairing::passEndsAtPidChange(const std::function<bool()>& change)
{
    if (m_currentPid == m_pid)
        return false;
    switch (changeProductId(change)) {
    case Change::Failed:
        return true;
    case Change::Changed:
        pause(PairingTiming::current().settleMs);
        return true;
    case Change::Refused:
        break;
    }
    // Pairing mode is tried all the same; the change again in the next pass.
    return false;
}

bool DevicePairing::openReceiver(Pass& pass)
{
    const PairingTiming timing = PairingTiming::current();
    const QString path = findReceiver(m_pid);
    if (path.isEmpty()) {
        if (pass.misses >= timing.missLimit - 1) {
            logIds("getDeviceList fail: ", " m_pid:", m_pid);
            fail(Failure::Missing);
        }
        pause(timing.settleMs);
        ++pass.misses;
        return false;
    }
    m_devicePath = path;
    if (!m_hid->openSingleDevice(m_devicePath)) {
        if (pass.openFailures >= timing.openLimit - 1) {
            qCCritical(lcDevice) << "openSingleDevice fail." << m_devicePath;
            fail(Failure::NotOpened);
        }
        pause(timing.openRetryMs);
        ++pass.openFailures;
        pass.misses = 0;
        return false;
    }
    return true;
}

bool DevicePairing::refusedTooOften(Pass& pass)
{
    if (++pass.refusals < PairingTiming::current().pairModeLimit)
        return false;
    // The receiver is not asked for ever: the user would wait without an end.
    qCCritical(lcDevice) << "setDgPaiMode refused" << pass.refusals << "times";
    closeAndRelease();
    fail(Failure::Refused);
    return true;
}

void DevicePairing::leavePairing(bool telink)
{
    if (m_protocol && m_hid && m_hid->openSingleDevice(m_devicePath)) {
        if (telink)
            m_protocol->exitTelinkDgPaiState();
        else
            m_protocol->exitDgPaiState();
    }
    closeAndRelease();
}

void DevicePairing::giveUp()
{
    leavePairing();
    qCCritical(lcDevice) << "Pairing fail!";
    fail(Failure::NotPaired);
}

void DevicePairing::leavePairingAfterStop(const Pass& pass, bool telink)
{
    if (!m_ended && pass.phase == 1)
        leavePairing(telink);
}

void DevicePairing::run()
{
    const PairingTiming timing = PairingTiming::current();
    Pass pass;
    while (m_running) {
        createObjects();
        if (passEndsAtPidChange([this] { return ChangePid(m_pid); }))
            continue;
        if (pass.phase == 0) {
            if (!openReceiver(pass))
                continue;
            pass.resetCounts();
            if (!m_protocol->setDgPaiMode()) {
                if (!refusedTooOften(pass))
                    pause(timing.pollIntervalMs);
                continue;
            }
            pass.refusals = 0;
            m_accessAddress = generate_access_address();
            if (!m_protocol->updateDgRFAddress(m_accessAddress, true)) {
                releaseObjects();
                qCCritical(lcDevice) << "setDgPaiMode fail:" << m_accessAddress;
                fail(Failure::Refused);
                continue;
            }
            pause(timing.settleMs);
            pass.phase = 1;
            continue;
        }
        if (pass.polls >= timing.pollLimit) {
            giveUp();
            continue;
        }
        if (!m_hid->openSingleDevice(m_devicePath)) {
            if (pass.openFailures >= timing.openLimit - 1) {
                qCCritical(lcDevice) << "openSingleDevice fail." << m_devicePath;
                fail(Failure::NotOpened);
            }
            ++pass.openFailures;
            pause(timing.pollIntervalMs);
            continue;
        }
        if (m_protocol->getDgCurrentMode() != 0) {
            m_hid->closeDevice();
            ++pass.polls;
            pause(timing.pollIntervalMs);
            continue;
        }
        qCInfo(lcDevice) << "Pairing success!";
        m_protocol->exitDgPaiState();
        closeAndRelease();
        finish(true);
    }
    leavePairingAfterStop(pass);
    releaseObjects();
}
