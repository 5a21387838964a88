#include "FactoryPairingForNearLink.h"

#include "FactoryTiming.h"
#include "core/DeviceLog.h"
#include "protocol/BaseProtocol.h"
#include "transport/UHid.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace {

constexpr int NearLinkChip = 4;
constexpr int MouseType = 1;
constexpr int RequestLength = 32;
constexpr int AddressFieldByte = 8;
constexpr int AddressFieldLength = 6;
constexpr int PairStateLength = 3;
constexpr unsigned char Paired = 1;

// The requests' heads; the first byte is the report id.
const QByteArray MouseAddress = QByteArray::fromHex("baffa5062a000000");
const QByteArray MousePairState = QByteArray::fromHex("baffd2");
const QByteArray ReceiverAddress = QByteArray::fromHex("baa3a50618000000");
const QByteArray ReceiverBroadcast = QByteArray::fromHex("baa081");
const QByteArray ReceiverPairState = QByteArray::fromHex("baa101");

} // namespace

FactoryPairingForNearLink::FactoryPairingForNearLink(QObject* parent)
    : FactoryPairingFor54(parent)
{
}

FactoryPairingForNearLink::~FactoryPairingForNearLink() = default;

QStringList FactoryPairingForNearLink::extractNearLinkMouseModels() const
{
    return m_catalogue.models({NearLinkChip}, MouseType);
}

quint16 FactoryPairingForNearLink::getDevicePidFromDeviceName(const QString& name) const
{
    return m_catalogue.pid(name);
}

void FactoryPairingForNearLink::resetConnection()
{
    releaseObjects();
}

QByteArray FactoryPairingForNearLink::hexToBytes(QString text, bool reverse)
{
    static const QRegularExpression separators(QStringLiteral("[\\s:]"));
    QByteArray bytes = QByteArray::fromHex(text.remove(separators).toUtf8());
    if (reverse)
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

QByteArray FactoryPairingForNearLink::addressField(const QString& text)
{
    QByteArray field(AddressFieldLength, '\0');
    const QByteArray bytes = hexToBytes(text, false).left(AddressFieldLength);
    for (int i = 0; i < bytes.size(); ++i)
        field[AddressFieldLength - 1 - i] = bytes[i];
    return field;
}

void FactoryPairingForNearLink::renewObjects(const QVariantMap& framing, int pauseMs)
{
    resetConnection();
    pause(pauseMs);
    replaceObjects(framing);
}

bool FactoryPairingForNearLink::openFirst(const QVariantMap& params, const char* pidKey, const char* ifaceKey,
                                          const char* usageKey, const char* notFound, const char* openFailed)
{
    const QString path = unitPaths(params, pidKey, ifaceKey, usageKey).value(0);
    if (path.isEmpty()) {
        post(QString::fromUtf8(notFound));
        resetConnection();
        return false;
    }
    if (!m_hid->openSingleDevice(path)) {
        post(QString::fromUtf8(openFailed));
        return false;
    }
    return true;
}

bool FactoryPairingForNearLink::sendRequest(const QByteArray& head, const QByteArray& field)
{
    if (!m_protocol)
        return false;
    unsigned char buffer[HidReport::Size] = {};
    std::memcpy(buffer, head.constData(), size_t(head.size()));
    std::memcpy(buffer + AddressFieldByte, field.constData(), size_t(field.size()));
    return m_protocol->sendMessage(buffer, buffer, RequestLength, true) != 0;
}

bool FactoryPairingForNearLink::setDongleRFAddress(QMap<QString, QVariant> params)
{
    renewObjects(m_receiverParams, FactoryTiming::current().nearLinkStepMs);
    if (!openFirst(params, "WirelessPid", "WirelessIface", "WirelessUsage", "[错误] 未发现接收器!",
                   "[错误] 打开接收器失败!"))
        return false;
    const QString address = params.value(QStringLiteral("rfAddress")).toString();
    post(QStringLiteral("[信息] 接收器写入RF: ") + address);
    return sendRequest(ReceiverAddress, addressField(address));
}

bool FactoryPairingForNearLink::enterDonglePairMode()
{
    return sendRequest(ReceiverBroadcast);
}

bool FactoryPairingForNearLink::setDeviceRF(QMap<QString, QVariant> params)
{
    const FactoryTiming timing = FactoryTiming::current();
    renewObjects(m_deviceParams, timing.settleMs);
    if (!openFirst(params, "Pid", "Iface", "Usage", "[错误] 未发现鼠标!", "[错误] 打开鼠标失败!"))
        return false;
    const QString address = params.value(QStringLiteral("rfAddress")).toString();
    post(QStringLiteral("[信息] 鼠标写入RF: ") + address);
    if (!sendRequest(MouseAddress, addressField(address)))
        return false;
    pause(timing.nearLinkStepMs);
    // The mouse may take its pairing state without a clean answer; the
    // receiver's poll tells.
    sendRequest(MousePairState);
    return true;
}

bool FactoryPairingForNearLink::checkDonglePairState(QMap<QString, QVariant> params)
{
    const FactoryTiming timing = FactoryTiming::current();
    renewObjects(m_receiverParams, timing.settleMs);
    for (int scan = 0; scan < timing.pairScans; ++scan) {
        const QString path = unitPaths(params, "WirelessPid", "WirelessIface", "WirelessUsage").value(0);
        if (!path.isEmpty()) {
            // A receiver that will not open fails its polls below.
            m_hid->openSingleDevice(path);
            break;
        }
        pause(timing.emptyScanMs);
    }
    post(QStringLiteral("[信息] 正在验证对码结果..."));
    for (int poll = 0; poll < timing.pairPolls; ++poll) {
        unsigned char buffer[HidReport::Size] = {};
        std::memcpy(buffer, ReceiverPairState.constData(), size_t(ReceiverPairState.size()));
        if (m_protocol->sendMessage(buffer, buffer, PairStateLength, true) != 0 && buffer[0] == Paired
            && buffer[1] == Paired)
            return true;
        pause(timing.nearLinkStepMs);
    }
    return false;
}

void FactoryPairingForNearLink::run()
{
    if (!parametersReady())
        return;
    const FactoryTiming timing = FactoryTiming::current();
    post(QStringLiteral("[信息] 开始星闪8K对码流程 (接收器优先模式)..."));
    if (!setDongleRFAddress(m_receiverParams)) {
        post(QStringLiteral("[错误] 接收器地址写入失败，流程终止"));
        finish(false);
        return;
    }
    pause(timing.nearLinkStepMs);
    if (!enterDonglePairMode()) {
        post(QStringLiteral("[错误] 接收器无法进入广播模式"));
        finish(false);
        return;
    }
    post(QStringLiteral("[信息] 接收器已就绪，正在广播等待鼠标..."));
    pause(timing.broadcastMs);
    if (!setDeviceRF(m_deviceParams)) {
        post(QStringLiteral("[错误] 鼠标配置失败"));
        finish(false);
        return;
    }
    post(QStringLiteral("[信息] 鼠标已进入配对状态，正在握手..."));
    if (checkDonglePairState(m_receiverParams)) {
        post(QStringLiteral("<font color='#228B22'>[成功] 星闪对码成功</font>"));
        finish(true);
    } else {
        post(QStringLiteral("[错误] 对码超时 (未检测到配对成功标志)"));
        finish(false);
    }
}
