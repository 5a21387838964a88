#include "DevicePairingForTelinkMouse.h"

#include "PairingTiming.h"

#include "core/DeviceLog.h"
#include "protocol/BaseProtocol.h"
#include "transport/UHid.h"

#include <cstring>

namespace {

constexpr unsigned short OwnProductIdWord = 0x3040;
constexpr int OfficeMouseChip = 7;
constexpr int MouseType = 1;

const QString Failed = QStringLiteral("配对失败");
const QString FailedAtReceiver = QStringLiteral("[错误] 配对失败");

} // namespace

DevicePairingForTelinkMouse::DevicePairingForTelinkMouse(QString deviceName, QString connectType, QObject* parent)
    : DevicePairing(std::move(deviceName), std::move(connectType), parent)
    , m_generateAddress(true)
{
    frameForChip();
}

DevicePairingForTelinkMouse::DevicePairingForTelinkMouse(QObject* parent)
    : DevicePairing(QString(), QString(), parent)
    , m_generateAddress(false)
{
}

void DevicePairingForTelinkMouse::setDeviceID_YZ(int id)
{
    m_pairDeviceId = id;
}

void DevicePairingForTelinkMouse::SetParameters(QMap<QString, QVariant> params, unsigned, int mode)
{
    takeParameters(params);
    m_generateAddress = false;
    m_pairModeValue = mode;
    m_running = true;
}

bool DevicePairingForTelinkMouse::changePid(int pid)
{
    std::memset(m_replyBuffer, 0, sizeof m_replyBuffer);
    return m_protocol && m_protocol->setDonglePid(quint16(pid), m_replyBuffer, OwnProductIdWord) == 1
        && m_replyBuffer[0] == HidReport::StatusOk;
}

int DevicePairingForTelinkMouse::getDgPidFromDeviceName(const QString& name) const
{
    return m_catalogue.row(name)[RowField::WirelessPid];
}

int DevicePairingForTelinkMouse::getDevicePidFromDeviceName(const QString& name) const
{
    return m_catalogue.row(name)[RowField::Pid];
}

int DevicePairingForTelinkMouse::getChipTypeByDeviceName(const QString& name) const
{
    return m_catalogue.contains(name) ? m_catalogue.row(name)[RowField::ChipType] : -1;
}

QStringList DevicePairingForTelinkMouse::extractTelinkMouseModels() const
{
    return m_catalogue.models(OfficeMouseChip, MouseType);
}

void DevicePairingForTelinkMouse::announceFailure(Failure why)
{
    switch (why) {
    case Failure::PidRefused:
        emit postMsg(QStringLiteral("修改pid失败"));
        break;
    case Failure::NotOpened:
    case Failure::Refused:
        emit postMsg(FailedAtReceiver);
        break;
    case Failure::NoReceiver:
    case Failure::Missing:
    case Failure::NotPaired:
        emit postMsg(Failed);
        break;
    }
}

// True when the pass ends with the change.
bool DevicePairingForTelinkMouse::changeFirst()
{
    if (m_currentPid == m_pid || !pause(PairingTiming::current().settleMs))
        return !m_running;
    switch (changeProductId([this] { return ChangePid(m_pid); })) {
    case Change::Changed:
        pause(PairingTiming::current().settleMs);
        break;
    case Change::Refused:
        fail(Failure::PidRefused);
        break;
    case Change::Failed:
        break;
    }
    return true;
}

bool DevicePairingForTelinkMouse::enterPairingMode(Pass& pass)
{
    if (!pause(PairingTiming::current().settleMs) || !openReceiver(pass))
        return false;
    emit postMsg(QStringLiteral("[信息] 写入rf地址"));
    const quint32 address = m_generateAddress ? generate_access_address() : m_rfAddress;
    if (address == 0) {
        releaseObjects();
        qCCritical(lcDevice) << "setDgPaiMode fail:" << m_rfAddress;
        fail(Failure::Refused);
        return false;
    }
    m_rfAddress = address;
    m_accessAddress = address;
    if (!m_protocol->setTelinkYZPairMode(address, m_generateAddress ? m_pairDeviceId : m_pairModeValue)) {
        releaseObjects();
        qCCritical(lcDevice) << "setDgPaiMode fail:" << address;
        fail(Failure::Refused);
        return false;
    }
    qCInfo(lcDevice) << "enter pair success";
    pause(PairingTiming::current().pollIntervalMs);
    pass.phase = 1;
    pass.resetCounts();
    return true;
}

void DevicePairingForTelinkMouse::waitForDevice(Pass& pass)
{
    unsigned char reply[HidReport::Size] = {};
    if (m_protocol->getDgPaiState(reply) == 1 && reply[1] == 1) {
        m_protocol->exitDgPaiState();
        closeAndRelease();
        if (finish(true))
            emit postMsg(QStringLiteral("[信息] 配对成功"));
        return;
    }
    ++pass.polls;
    pause(PairingTiming::current().pollIntervalMs);
}

void DevicePairingForTelinkMouse::run()
{
    const PairingTiming timing = PairingTiming::current();
    emit postMsg(QStringLiteral("[信息] 进入配对"));
    releaseObjects();
    Pass pass;
    while (m_running) {
        if (createObjects())
            emit postMsg(QStringLiteral("[信息] 初始化成员变量与对象资源"));
        if (changeFirst())
            continue;
        if (pass.phase == 0) {
            enterPairingMode(pass);
        } else if (pass.polls < timing.pollLimit) {
            waitForDevice(pass);
        } else {
            giveUp();
        }
    }
    leavePairingAfterStop(pass);
    releaseObjects();
}
