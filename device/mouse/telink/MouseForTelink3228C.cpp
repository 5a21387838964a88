#include "MouseForTelink3228C.h"

#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"
#include "mouse/MouseTiming.h"
#include "transport/Passage.h"
#include "transport/ThreadHandOff.h"

#include <algorithm>

namespace {

const DeviceClassRegistration<MouseForTelink3228C> registration {"MouseForTelink3228C"};

// Every answer is an input report with this id; bytes 1 and 3 tell whose.
constexpr unsigned char ReplyId = 0x04;
constexpr int CommandByte = 1;
constexpr int CheckByte = 3;
// The battery answer.
constexpr int StatusByte = 8;
constexpr int LevelByte = 9;
constexpr int MaxLevel = 100;
// The battery request's parameter.
constexpr unsigned char BatteryQuery = 0x06;

} // namespace

MouseForTelink3228C::MouseForTelink3228C(QString name, QString connectType, QObject* parent)
    : Mouse(std::move(name), std::move(connectType), parent)
{
    // None of the mouse base's memory is this mouse's.
    m_memoryEnd = 0;
}

// The hand-off is armed before the command goes out, so an answer sent at
// once is not lost; a wake-up that brought no answer fails, and an answer
// to another command is no answer to this one.
std::optional<QByteArray> MouseForTelink3228C::exchange(const char* name, unsigned char command, unsigned char check,
                                                        const std::function<bool()>& send)
{
    const DeviceLock lock(this);
    const auto log = [name](const char* outcome) { qCDebug(lcDevice).noquote() << name << outcome; };
    if (!m_transport || !m_protocol) {
        log("getBuf error");
        return std::nullopt;
    }
    {
        HandOffLocker handOff(&m_replyMutex);
        if (!m_transport->isListening()) {
            log("getBuf error");
            return std::nullopt;
        }
        m_transport->armReply(Passage::ReplyKind::Input, &m_replyAwaited, {0, ReplyId});
    }
    const bool sent = send();
    QByteArray reply;
    {
        HandOffLocker handOff(&m_replyMutex);
        if (sent && m_transport->awaitReply(&m_replyCondition, &m_replyMutex, MouseTiming::current().interruptReplyMs))
            reply = QByteArray(reinterpret_cast<const char*>(m_transport->getBuf()), HidReport::Size);
        m_transport->disarmReply(&m_replyAwaited);
    }
    if (!sent) {
        log("error");
        return std::nullopt;
    }
    if (reply.isEmpty()) {
        log("timeout");
        return std::nullopt;
    }
    if (command == 0xA1)
        qCDebug(lcDevice).noquote() << "setWorkMode getBuf:" << quint8(reply[0]) << quint8(reply[1]) << quint8(reply[2])
                                    << quint8(reply[3]);
    if (quint8(reply[0]) != ReplyId || quint8(reply[CommandByte]) != command || quint8(reply[CheckByte]) != check) {
        log("error");
        return std::nullopt;
    }
    log("success");
    return reply;
}

bool MouseForTelink3228C::setWorkMode()
{
    return exchange("setWorkMode", 0xA1, 0xA1, [this] { return m_protocol->setWorkMode_Interrupt(); }).has_value();
}

bool MouseForTelink3228C::setNormalWork()
{
    return exchange("setNormalWork", 0xA2, 0xA2, [this] { return m_protocol->setNormalMode_Interrupt(); }).has_value();
}

// Normal mode follows whenever work mode was asked for, so that a failed
// battery read does not leave the mouse in work mode.
bool MouseForTelink3228C::getElectricity()
{
    std::optional<QByteArray> reply;
    {
        const DeviceLock lock(this);
        setWorkMode();
        reply = exchange("getElectricity", 0xB3, 0xAD, [this] {
            unsigned char query[HidReport::Size] = {BatteryQuery};
            return m_protocol->getElectricity_Interrupt(ReportSpan(query), 1) == 1;
        });
        setNormalWork();
    }
    if (!reply)
        return false;
    const QString level = QString::number(std::min(int(quint8(reply->at(LevelByte))), MaxLevel));
    const QVariantMap status {{QStringLiteral("Electricity"), level},
                              {QStringLiteral("BatStatus"), int(quint8(reply->at(StatusByte)))},
                              {QStringLiteral("DeviceName"), m_deviceName}};
    emit emitBattreyChange(level);
    emit emitCustomChange(status);
    return true;
}

// The setters it lacks answer false, without a line.
bool MouseForTelink3228C::resDefaultSet()
{
    return false;
}

bool MouseForTelink3228C::setDPIListInfo(QVariantMap)
{
    return false;
}

bool MouseForTelink3228C::setCurDPIGear(int)
{
    return false;
}

bool MouseForTelink3228C::setKey(QVariantMap)
{
    return false;
}

// The getters it lacks answer code "0" rather than an empty map, which a
// caller testing for "0" would take for success.
QVariantMap MouseForTelink3228C::getFWVersion()
{
    return failure("getFWVersion function is not supported!");
}

QVariantMap MouseForTelink3228C::getSupportParaInfo()
{
    return failure("getSupportParaInfo function is not supported!");
}

QVariantMap MouseForTelink3228C::getSupportParameterInfo()
{
    return BaseDevice::getSupportParameterInfo();
}

QVariantMap MouseForTelink3228C::getDPIListInfo()
{
    return failure("getDPIListInfo function is not supported!");
}

QVariantMap MouseForTelink3228C::getCurDPIGear()
{
    return failure("getCurDPIGear function is not supported!");
}

QVariantMap MouseForTelink3228C::getDPISupportInfo()
{
    return failure("getDPISupportInfo function is not supported!");
}

QVariantMap MouseForTelink3228C::getBleDPISupportInfo()
{
    return failure("getBleDPISupportInfo function is not supported!");
}

QVariantMap MouseForTelink3228C::getKeyInfoList(QVariantList, int)
{
    return failure("getKeyInfoList function is not supported!");
}

QVariantMap MouseForTelink3228C::getKeySupportInfo()
{
    return failure("getKeySupportInfo function is not supported!");
}
