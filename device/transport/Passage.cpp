#include "Passage.h"

#include "ThreadHandOff.h"

#include <algorithm>
#include <cstring>

Passage::Passage(QObject* parent)
    : QObject(parent)
{
}

void Passage::armReply(ReplyKind kind, bool* replyAwaited, ReplyMatch match)
{
    if (kind == ReplyKind::Bulk) {
        initasynDataBuf();
        m_nAsynLen = HidReport::BulkBufferSize;
        m_nAsynRecvLen = 0;
    }
    m_bAsynWait = true;
    *replyAwaited = true;
    m_replyKind = kind;
    m_replyMatch = match;
    m_replyLength = 0;
    m_replyState = m_bLinkLost ? ReplyState::Failed : ReplyState::Pending;
}

bool Passage::awaitReply(QWaitCondition* condition, QMutex* mutex, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_replyState == ReplyState::Pending) {
        if (!waitHandingOff(condition, mutex, deadline))
            break;
    }
    return m_replyState == ReplyState::Delivered;
}

void Passage::disarmReply(bool* replyAwaited)
{
    *replyAwaited = false;
    m_bAsynWait = false;
    m_replyState = ReplyState::Idle;
}

bool Passage::awaitsInput(const unsigned char* report) const
{
    const int offset = std::clamp(m_replyMatch.offset, 0, HidReport::Size - 1);
    return replyPending() && m_replyKind == ReplyKind::Input
        && (m_replyMatch.value < 0 || report[offset] == m_replyMatch.value);
}

void Passage::deliverReply(QWaitCondition* condition)
{
    m_replyState = ReplyState::Delivered;
    condition->wakeAll();
}

void Passage::deliverReport(const unsigned char* report, int length, QWaitCondition* condition)
{
    m_replyLength = std::clamp(length, 0, HidReport::Size);
    std::memset(m_replyBuf, 0, sizeof m_replyBuf);
    std::memcpy(m_replyBuf, report, size_t(m_replyLength));
    deliverReply(condition);
}

void Passage::startListening()
{
    m_bLinkLost = false;
    m_listening = true;
    m_reportsRouted = 0;
    m_ringIndex = -1;
}

void Passage::stopListening(QWaitCondition* condition)
{
    m_bLinkLost = true;
    m_listening = false;
    if (m_replyState == ReplyState::Pending)
        m_replyState = ReplyState::Failed;
    condition->wakeAll();
}

QByteArray Passage::putIntoRing(const unsigned char* report, int length)
{
    m_ringIndex = (m_ringIndex + 1) % HidReport::RingSlots;
    QByteArray& slot = m_recvRing[m_ringIndex];
    slot = QByteArray(reinterpret_cast<const char*>(report), std::clamp(length, 0, HidReport::Size));
    return slot;
}

int Passage::writeDevice(unsigned char*, unsigned short)
{
    return 0;
}

int Passage::readDeviceData(unsigned char*, unsigned short)
{
    return 0;
}

int Passage::readDeviceDataFast(unsigned char*, unsigned short)
{
    return 0;
}

int Passage::readDeviceDataBolutek(unsigned char*, unsigned short)
{
    return 0;
}

void Passage::openDevice(QString, QString)
{
}

bool Passage::open(const QString&, const QString&)
{
    return false;
}

void Passage::listenDevice()
{
}

int Passage::readDevice(unsigned char*, unsigned short)
{
    return 0;
}

unsigned char* Passage::getBuf()
{
    return m_replyBuf;
}

bool Passage::readTimeout(unsigned char*, unsigned short)
{
    return false;
}

void Passage::initasynDataBuf()
{
    std::memset(m_asynDataBuf, 0, sizeof m_asynDataBuf);
}

bool Passage::openSingleDevice(QString)
{
    return false;
}

void Passage::openDeviceMac(int, int, QString)
{
}

void Passage::openReportDeviceMac(int, int, QString, QString)
{
}

QList<QVariant> Passage::getDeviceList(unsigned short, unsigned short, unsigned short, unsigned short)
{
    return {};
}
