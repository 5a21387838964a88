#include "BaseProtocol.h"

#include "PollStop.h"
#include "ProtocolLog.h"
#include "ProtocolTiming.h"
#include "transport/BusyWait.h"
#include "transport/ThreadHandOff.h"
#include "transport/TransportTiming.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <vector>

Q_LOGGING_CATEGORY(lcProtocol, "tavix.protocol")

namespace {

// A request frame; replies are read into buffers of HidReport::Size.
constexpr int FrameSize = 64;
// Chip type 12 answers on the input stream, without a status byte.
constexpr int InputStreamChip = 12;
// Six failures in a row are reported.
constexpr int FailuresBeforeReport = 5;

// Memory reads carry their data from reply byte 4.
constexpr int MemoryDataOffset = 4;

constexpr unsigned char NearLinkReportId = 0xBA;
constexpr unsigned char NearLinkWiredTarget = 0xFF;
constexpr unsigned char NearLinkTarget = 0xA5;
constexpr unsigned char NearLinkOpcode = 0xD3;
constexpr int NearLinkPayloadMax = FrameSize - 3;

constexpr unsigned char BleAccepted = 0xA0;

} // namespace

BaseProtocol::BaseProtocol(Passage* transport, QMap<QString, QVariant> info, QWaitCondition* condition, QMutex* mutex,
                           bool* replyAwaited, QObject* parent)
    : QObject(parent)
    , m_transport(transport)
    , m_condition(condition)
    , m_mutex(mutex)
    , m_replyAwaited(replyAwaited)
    , m_deviceInfo(info)
    , m_connectType(info.value(QStringLiteral("ConnectType")).toString())
    , m_deviceType(info.value(QStringLiteral("DeviceType")).toInt())
    , m_chipType(info.value(QStringLiteral("ChipType")).toInt())
{
    const QString name = info.value(QStringLiteral("DeviceName")).toString();
    m_framing = ProtocolFraming::forDevice(m_connectType, name, m_deviceType, m_chipType);
    m_commandTable = MessageManager::getMessageList(m_connectType, name, m_deviceType, m_framing.target,
                                                    m_framing.reportId, m_chipType);
}

void BaseProtocol::delayMicroseconds(int us)
{
    busyWaitMicroseconds(us);
}

void BaseProtocol::delay(int ms)
{
    delayMicroseconds(ms * 10 * ProtocolTiming::current().framingDelayPercent);
}

bool BaseProtocol::set_input_report(ReportSpan buf, unsigned short len)
{
    if (!m_transport || len > FrameSize)
        return false;
    unsigned char frame[FrameSize] = {};
    std::memcpy(frame, buf.data(), len);
    return m_transport->writeDevice(frame, len) >= 0;
}

bool BaseProtocol::get_input_report(ReportSpan buf, unsigned short len)
{
    if (!m_transport || len > HidReport::Size)
        return false;
    if (m_chipType == InputStreamChip)
        return m_transport->readDeviceDataBolutek(buf, len) > 0;
    const int count = m_transport->readDevice(buf, len);
    if (m_transport->readsWholeMessages()) {
        // A notification may be shorter than the frame; what it leaves out is zero.
        if (count > 0)
            std::memset(buf + count, 0, size_t(len - count));
        return count > 0;
    }
    // A shorter report is not the reply asked for.
    return count >= len;
}

bool BaseProtocol::read_input_report(ReportSpan buf, unsigned short len)
{
    return m_transport && len <= HidReport::Size && m_transport->readDeviceData(buf, len) > 0;
}

int BaseProtocol::exchange(ReportSpan reply, ReportSpan request, int len, int delayMs, bool secondDelay,
                           bool copyReportId, bool statusExempt)
{
    // Refused before anything is sent: the caller's mistake, not the device's.
    if (len > FrameSize)
        return 0;
    // The reply comes as an input report under the request's report id.
    const bool handedOff = m_chipType == InputStreamChip && armInputReply({0, request[0]});
    delay(delayMs);
    if (!set_input_report(request, len)) {
        if (handedOff)
            finishHandOff(0, nullptr);
        countFailure();
        return 0;
    }
    if (secondDelay)
        delay(delayMs);
    if (copyReportId)
        reply[0] = request[0];
    const bool read = handedOff ? takeInputReply(TransportTiming::current().bolutekReadMs,
                                                 TransportTiming::current().bolutekReadMs, reply, m_framing.replyLength)
                                : get_input_report(reply, m_framing.replyLength);
    if (!read) {
        countFailure();
        return 0;
    }
    if (statusExempt || reply[0] == HidReport::StatusOk)
        m_failNumber = 0;
    else
        countFailure();
    return 1;
}

int BaseProtocol::sendMessage(ReportSpan reply, ReportSpan request, unsigned char len, bool copyReportId)
{
    return exchange(reply, request, len, m_framing.delayMs, true, copyReportId, m_chipType == InputStreamChip);
}

int BaseProtocol::sendMessage(ReportSpan reply, ReportSpan request, unsigned char len, int delayMs, bool copyReportId)
{
    return exchange(reply, request, len, delayMs, true, copyReportId, false);
}

int BaseProtocol::sendMessage(ReportSpan reply, unsigned short commandId)
{
    const std::vector<unsigned char>* bytes = findTemplate(commandId);
    if (!bytes)
        return -1;
    unsigned char frame[HidReport::Size] = {};
    std::copy(bytes->begin(), bytes->end(), frame);
    const bool inputStream = m_chipType == InputStreamChip;
    return exchange(reply, frame, int(bytes->size()), m_framing.delayMs, !inputStream, true, inputStream);
}

int BaseProtocol::sendMessageNoResponce(ReportSpan, ReportSpan request, unsigned char len, bool)
{
    if (len > FrameSize)
        return 0;
    delay(m_framing.delayMs);
    return set_input_report(request, len) ? 1 : 0;
}

int BaseProtocol::sendHeadPhoneData(ReportSpan buf, unsigned short len)
{
    if (len > FrameSize)
        return 0;
    // A headset's reply repeats the command byte after its status.
    const bool handedOff = armInputReply({1, len > 1 ? buf[1] : -1});
    delay(m_framing.delayMs);
    if (!set_input_report(buf, len)) {
        if (handedOff)
            finishHandOff(0, nullptr);
        countFailure();
        return 0;
    }
    delay(m_framing.delayMs);
    // No report within the wait is a failure: the buffer still holds the request.
    const bool read = handedOff
        ? takeInputReply(TransportTiming::current().inputReadMs, TransportTiming::current().inputReadMs, buf, len)
        : read_input_report(buf, len);
    if (!read) {
        countFailure();
        return 0;
    }
    if (buf[0] == HidReport::StatusOk)
        m_failNumber = 0;
    else
        countFailure();
    return 1;
}

void BaseProtocol::countFailure()
{
    const int before = m_failNumber++;
    if (before < FailuresBeforeReport)
        return;
    const int reported = m_connectType == QLatin1String("wireless") ? m_failNumber : -1;
    m_failNumber = 0;
    emit emitFailNumber(reported);
}

void BaseProtocol::setFailNumber(bool failed)
{
    if (failed)
        countFailure();
    else
        m_failNumber = 0;
}

bool BaseProtocol::canHandOff() const
{
    return m_transport && m_condition && m_mutex && m_replyAwaited;
}

// Everything is in place before the request goes out, so that answers sent
// at once are routed to this request and not lost.
void BaseProtocol::beginHandOff(Passage::ReplyKind kind)
{
    HandOffLocker locker(m_mutex);
    m_transport->armReply(kind, m_replyAwaited);
}

// A time-out of 0 only ends the hand-off.
bool BaseProtocol::finishHandOff(int timeoutMs, unsigned char* answer)
{
    HandOffLocker locker(m_mutex);
    const bool delivered = timeoutMs > 0 && m_transport->awaitReply(m_condition, m_mutex, timeoutMs);
    if (delivered && answer)
        std::memcpy(answer, m_transport->getBuf(), FrameSize);
    m_transport->disarmReply(m_replyAwaited);
    return delivered;
}

// A second reader beside the listening loop would take reports the loop
// expects, or lose the reply to it: while the loop runs, it hands the reply
// over. Without a loop the caller reads the stream itself.
bool BaseProtocol::armInputReply(Passage::ReplyMatch match)
{
    if (!canHandOff())
        return false;
    HandOffLocker locker(m_mutex);
    if (!m_transport->isListening())
        return false;
    m_transport->armReply(Passage::ReplyKind::Input, m_replyAwaited, match);
    return true;
}

// Waits while the device keeps sending other reports, quietMs at a time, up
// to overallMs; then ends the hand-off.
bool BaseProtocol::takeInputReply(int quietMs, int overallMs, ReportSpan reply, int len)
{
    HandOffLocker locker(m_mutex);
    const QDeadlineTimer overall(overallMs);
    bool delivered = false;
    for (;;) {
        const quint64 routed = m_transport->reportsRouted();
        delivered = m_transport->awaitReply(m_condition, m_mutex, int(std::min<qint64>(quietMs, overall.remainingTime())));
        if (delivered || overall.hasExpired() || m_transport->reportsRouted() == routed || !m_transport->isListening())
            break;
    }
    if (delivered)
        std::memcpy(reply.data(), m_transport->getBuf(), size_t(std::clamp(len, 0, reply.size())));
    m_transport->disarmReply(m_replyAwaited);
    return delivered;
}

int BaseProtocol::sendAsynMessage(ReportSpan, ReportSpan request, unsigned char len, bool)
{
    if (!canHandOff() || len > FrameSize)
        return 0;
    beginHandOff(Passage::ReplyKind::Bulk);
    delay(m_framing.delayMs);
    if (!set_input_report(request, len)) {
        finishHandOff(0, nullptr);
        return 0;
    }
    delay(m_framing.delayMs);
    unsigned char acknowledgement[HidReport::Size] = {request[0]};
    if (!get_input_report(acknowledgement, FrameSize) || acknowledgement[0] != HidReport::StatusOk) {
        finishHandOff(0, nullptr);
        qCDebug(lcProtocol) << "sendAsynMessage get_input_report ERROR";
        return 0;
    }
    if (!finishHandOff(ProtocolTiming::current().bulkReplyMs, nullptr)) {
        qCDebug(lcProtocol) << "sendAsynMessage MG_ERROR_TIMEOUT";
        return 0;
    }
    return 1;
}

int BaseProtocol::sendAsynMessageForNL(ReportSpan reply, ReportSpan payload, unsigned char len, bool)
{
    if (!canHandOff() || len > NearLinkPayloadMax)
        return 0;
    // The frame has a header of its own, whatever the connection's framing.
    const bool wired = m_connectType == QLatin1String("wired");
    unsigned char frame[HidReport::Size] = {NearLinkReportId, wired ? NearLinkWiredTarget : NearLinkTarget,
                                            NearLinkOpcode};
    std::memcpy(frame + 3, payload.data(), len);
    beginHandOff(Passage::ReplyKind::Frame);
    if (!set_input_report(frame, len + 3)) {
        finishHandOff(0, nullptr);
        return 0;
    }
    if (!finishHandOff(ProtocolTiming::current().nearLinkReplyMs, reply)) {
        qCDebug(lcProtocol) << "sendAsynMessage MG_ERROR_TIMEOUT";
        return 0;
    }
    return 1;
}

int BaseProtocol::sendBleMessage(ReportSpan reply, unsigned short commandId, unsigned char len)
{
    const std::vector<unsigned char>* bytes = findTemplate(commandId);
    if (!bytes) {
        qCDebug(lcProtocol) << "sendBleMessage function is not supported!";
        return -1;
    }
    if (!m_transport || len > FrameSize)
        return 0;
    unsigned char frame[HidReport::Size] = {};
    std::copy(bytes->begin(), bytes->end(), frame);
    const bool handedOff = armInputReply({0, frame[0]});
    QThread::usleep(unsigned(m_framing.delayMs * 10 * ProtocolTiming::current().framingDelayPercent));
    if (!set_input_report(frame, len)) {
        if (handedOff)
            finishHandOff(0, nullptr);
        countFailure();
        return 0;
    }
    QThread::usleep(unsigned(m_framing.delayMs * 10 * ProtocolTiming::current().framingDelayPercent));
    reply[0] = frame[0];
    const bool read = handedOff
        ? takeInputReply(TransportTiming::current().reportReadMs, ProtocolTiming::current().bleReplyMs, reply, len)
        : readBleReply(reply, len, frame[0]);
    if (!read) {
        countFailure();
        return 0;
    }
    if (reply[2] == BleAccepted)
        m_failNumber = 0;
    else
        countFailure();
    return 1;
}

// Reports of other kinds (battery and the like) are skipped, but not for ever.
bool BaseProtocol::readBleReply(ReportSpan reply, unsigned char len, unsigned char firstByte)
{
    const QDeadlineTimer deadline(ProtocolTiming::current().bleReplyMs);
    while (m_transport->readTimeout(reply, len)) {
        if (reply[0] == firstByte)
            return true;
        if (deadline.hasExpired())
            break;
    }
    return false;
}

const std::vector<unsigned char>* BaseProtocol::findTemplate(unsigned short commandId) const
{
    const auto found = m_commandTable.find(commandId);
    return found == m_commandTable.end() || found->second.empty() ? nullptr : &found->second;
}

CommandRequest BaseProtocol::request(unsigned short commandId, const char* operation, int keep) const
{
    return CommandRequest(findTemplate(commandId), operation, keep);
}

// Unsupported and oversized requests are the caller's business, not the
// device's: they send nothing and leave the failure count alone.
bool BaseProtocol::ready(const CommandRequest& request) const
{
    if (!request.supported())
        qCDebug(lcProtocol).nospace() << request.operation() << " function is not supported!";
    else if (!request.fits())
        qCDebug(lcProtocol).nospace() << request.operation() << ": Buffer overflow risk!";
    return request.fits();
}

int BaseProtocol::send(CommandRequest request, ReportSpan reply, int delayMs)
{
    std::memset(reply.data(), 0, reply.size());
    if (!ready(request))
        return request.supported() ? 0 : -1;
    const auto length = static_cast<unsigned char>(request.length());
    if (delayMs == ConnectionDelay)
        return sendMessage(reply, request.frame(), length, true);
    return sendMessage(reply, request.frame(), length, delayMs, true);
}

bool BaseProtocol::acknowledged(const CommandRequest& request, unsigned char status)
{
    unsigned char reply[HidReport::Size];
    return send(request, reply) == 1 && reply[0] == status;
}

int BaseProtocol::bufferExchange(unsigned short commandId, ReportSpan buf, unsigned char len, const char* operation)
{
    CommandRequest exchanged = request(commandId, operation);
    exchanged.add(buf, len);
    const int result = send(exchanged, buf);
    if (result == 1 && buf[0] == HidReport::StatusOk)
        return 1;
    if (result >= 0)
        qCDebug(lcProtocol).nospace() << operation << " error: res=" << result << " pBuf[0]=" << buf[0];
    return result == 1 ? 0 : result;
}

bool BaseProtocol::readFits(unsigned char count, const char* operation) const
{
    if (count <= m_framing.replyLength - MemoryDataOffset)
        return true;
    qCDebug(lcProtocol) << operation << "cannot read" << count << "bytes at once";
    return false;
}

bool BaseProtocol::memoryRead(unsigned short commandId, ReportSpan buf, unsigned char len, const char* operation)
{
    if (len > 0 && !readFits(buf[0], operation)) {
        std::memset(buf.data(), 0, buf.size());
        return false;
    }
    return bufferExchange(commandId, buf, len, operation) == 1;
}

int BaseProtocol::writeInterrupt(CommandRequest request, bool checksum)
{
    if (!request.supported()) {
        qCDebug(lcProtocol).nospace() << request.operation() << " function is not supported";
        return -1;
    }
    if (!ready(request.padTo(CommandRequest::FrameSize)))
        return 0;
    if (checksum && m_chipType == InterruptModeChip)
        calculateAndFillChecksum(request.frame(), CommandRequest::FrameSize);
    return set_input_report(request.frame(), CommandRequest::FrameSize) ? 1 : 0;
}

bool BaseProtocol::poll(const CommandRequest& request, const std::function<bool(const unsigned char*)>& matches)
{
    if (!ready(request))
        return false;
    unsigned char reply[HidReport::Size];
    const ProtocolTiming timing = ProtocolTiming::current();
    for (int attempt = 0; attempt < timing.pairingPolls; ++attempt) {
        QThread::msleep(timing.pairingPollIntervalMs);
        if (PollStop::stopped())
            return false;
        if (send(request, reply) != 1)
            return false;
        if (matches(reply))
            return true;
    }
    return false;
}

void BaseProtocol::test()
{
    unsigned char request[HidReport::Size] = {0xBA, 0x00, 0xE8, 0x03};
    unsigned char unused[HidReport::Size];
    qCDebug(lcProtocol) << "test:" << sendAsynMessage(unused, request, 4, true);
}

void BaseProtocol::calculateAndFillChecksum(unsigned char* frame, int len)
{
    if (!frame || len < 4)
        return;
    quint16 sum = 0;
    for (int i = 3; i < len; ++i)
        sum = quint16(sum + frame[i]);
    frame[1] = static_cast<unsigned char>(sum & 0xFF);
    frame[2] = static_cast<unsigned char>(sum >> 8);
}
