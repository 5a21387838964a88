#include "DevicePairingForTelink.h"

#include "PairingTiming.h"

#include "core/DeviceLog.h"
#include "core/ModelData.h"
#include "protocol/BaseProtocol.h"
#include "transport/UHid.h"

#include <algorithm>
#include <iterator>

namespace {

// The receiver's product-id report: BA C0, the id little-endian, two zero
// bytes, and the product type.
constexpr unsigned char ProductIdReport[] = {0xBA, 0xC0};
constexpr int ProductIdReportLength = 7;
constexpr int ProductTypeByte = 6;
constexpr int SecondBrand = 0xA5;

// The chips whose receivers take this sequence.
constexpr int TelinkChips[] = {2, 13};
constexpr int KeyboardType = 0;

const QString Failed = QStringLiteral("[错误] 配对失败");

} // namespace

DevicePairingForTelink::DevicePairingForTelink(QString deviceName, QString connectType, QObject* parent)
    : DevicePairing(std::move(deviceName), std::move(connectType), parent)
{
    takeBlePid();
    buildCorvaneProductMap();
}

DevicePairingForTelink::DevicePairingForTelink(QObject* parent)
    : DevicePairing(QString(), QString(), parent)
{
    buildCorvaneProductMap();
}

void DevicePairingForTelink::SetParameters(QMap<QString, QVariant> params, unsigned)
{
    takeParameters(params);
    takeBlePid();
}

void DevicePairingForTelink::takeBlePid()
{
    const QString name = getDeviceNameFromDgPid(m_pid);
    m_blePid = m_catalogue.contains(name) ? m_catalogue.row(name)[RowField::BlePid] : 0;
    if (m_blePid == 0)
        m_blePid = m_pid;
}

void DevicePairingForTelink::buildCorvaneProductMap()
{
    for (const QString& name : ModelData::secondBrandModels())
        m_corvaneProducts.insert(name, 1);
}

QString DevicePairingForTelink::getDeviceNameFromDgPid(int pid) const
{
    return m_catalogue.nameForReceiverPid(pid);
}

int DevicePairingForTelink::getDgPidFromDeviceName(const QString& name) const
{
    return m_catalogue.row(name)[RowField::WirelessPid];
}

int DevicePairingForTelink::getDevicePidFromDeviceName(const QString& name) const
{
    return m_catalogue.row(name)[RowField::Pid];
}

int DevicePairingForTelink::getBlePidFromDeviceName(const QString& name) const
{
    return m_catalogue.row(name)[RowField::BlePid];
}

int DevicePairingForTelink::getChipTypeByDeviceName(const QString& name) const
{
    return m_catalogue.contains(name) ? m_catalogue.row(name)[RowField::ChipType] : -1;
}

int DevicePairingForTelink::getProductTypeByDeviceName(const QString& name) const
{
    return m_corvaneProducts.contains(name) ? SecondBrand : 0;
}

QStringList DevicePairingForTelink::extractTelinkKeyboardModels() const
{
    QStringList names = m_catalogue.models(TelinkChips[0], KeyboardType);
    names.removeAll(ModelData::aiKeyboardModel());
    return names;
}

bool DevicePairingForTelink::ChangePid(int pid)
{
    unsigned char report[HidReport::Size] = {ProductIdReport[0], ProductIdReport[1], quint8(pid), quint8(pid >> 8)};
    report[ProductTypeByte] = quint8(getProductTypeByDeviceName(getDeviceNameFromDgPid(m_pid)));
    if (m_protocol)
        m_protocol->set_input_report(report, ProductIdReportLength);
    return true;
}

void DevicePairingForTelink::announceFailure(Failure)
{
    emit postMsg(Failed);
}

bool DevicePairingForTelink::modelFits() const
{
    const DeviceRow target = m_catalogue.row(getDeviceNameFromDgPid(m_pid));
    const DeviceRow present = m_catalogue.row(getDeviceNameFromDgPid(m_currentPid));
    const int chip = target[RowField::ChipType];
    return target[RowField::DeviceType] == present[RowField::DeviceType]
        && std::find(std::begin(TelinkChips), std::end(TelinkChips), chip) != std::end(TelinkChips);
}

QString DevicePairingForTelink::waitForReceiver()
{
    const PairingTiming timing = PairingTiming::current();
    QString path = findReceiver(m_currentPid);
    emit postMsg(QStringLiteral("[信息] 获取设备列表(接收器)"));
    for (int attempt = 1; path.isEmpty() && attempt < timing.missLimit && pause(timing.settleMs); ++attempt)
        path = findReceiver(m_currentPid);
    return path;
}

bool DevicePairingForTelink::openWithRetries()
{
    const PairingTiming timing = PairingTiming::current();
    for (int attempt = 0; attempt < timing.telinkOpenAttempts && m_running; ++attempt) {
        const bool opened = m_hid->openSingleDevice(m_devicePath);
        pause(timing.openRetryMs);
        if (opened)
            return true;
    }
    return false;
}

void DevicePairingForTelink::pair(Pass& pass)
{
    const PairingTiming timing = PairingTiming::current();
    const quint8 kind = quint8(m_deviceType);
    if (!pause(timing.telinkSettleMs))
        return;
    emit postMsg(QStringLiteral("[信息] 写入蓝牙pid 0x") + QString::number(m_blePid, 16));
    pass.phase = 1;
    if (!m_protocol->setTelinkDgPaiMode(kind, m_blePid)) {
        qCCritical(lcDevice) << "setTelinkDgPaiMode fail." << m_devicePath;
        m_protocol->exitTelinkDgPaiState();
        fail(Failure::Refused);
        return;
    }
    emit postMsg(QStringLiteral("[信息] 设置设备为 Telink 配对模式"));
    if (!pause(timing.pollIntervalMs))
        return;
    // The question polls the receiver for a while; a stop ends it early.
    const bool paired = m_protocol->getDgTelinkPaiMode(kind);
    if (!m_running)
        return;
    if (paired) {
        if (finish(true))
            emit postMsg(QStringLiteral("[信息] 配对成功"));
    } else {
        qCCritical(lcDevice) << "getDgTelinkPaiMode fail." << m_devicePath;
        fail(Failure::NotPaired);
    }
    m_protocol->exitTelinkDgPaiState();
}

// At most two passes; every step looks for a stop, so the page's wait for
// the thread stays short.
void DevicePairingForTelink::run()
{
    const PairingTiming timing = PairingTiming::current();
    Pass pass;
    bool changed = false;
    while (pause(timing.telinkPassMs)) {
        closeAndRelease();
        createObjects();
        emit postMsg(QStringLiteral("[信息] 初始化成员变量与对象资源"));
        m_devicePath = waitForReceiver();
        if (!m_running)
            break;
        if (m_devicePath.isEmpty()) {
            logIds("getDeviceList fail: ", " m_currentPid:", m_currentPid);
            fail(Failure::Missing);
            break;
        }
        emit postMsg(QStringLiteral("[信息] 检查设备列表数量"));
        if (!modelFits()) {
            fail(Failure::Refused);
            break;
        }
        if (!openWithRetries()) {
            if (m_running)
                qCCritical(lcDevice) << "openSingleDevice fail." << m_devicePath;
            fail(Failure::NotOpened);
            break;
        }
        emit postMsg(QStringLiteral("[信息] 获取设备路径并尝试打开设备"));
        if (changed) {
            pair(pass);
            break;
        }
        emit postMsg(QStringLiteral("[信息] 执行pid修改逻辑"));
        pause(timing.openRetryMs);
        ChangePid(m_pid);
        m_hid->closeDevice();
        m_currentPid = m_pid;
        emit postMsg(QStringLiteral("[信息] pid修改成功,重新枚举设备"));
        changed = true;
    }
    leavePairingAfterStop(pass, true);
    closeAndRelease();
}
