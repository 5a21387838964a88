#include "UHid.h"

#include "BusyWait.h"
#include "DataLogger.h"
#include "ThreadHandOff.h"
#include "TransportTiming.h"
#include "WorkerThread.h"
#include "platform/HidBackend.h"

#include "core/GuiThreadExchanges.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QLoggingCategory>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace {

Q_LOGGING_CATEGORY(lcTransport, "tavix.transport")

// Feature reports of the device protocol are at most this long.
constexpr int MaxFeatureReport = 249;

} // namespace

UHid::UHid(QWaitCondition* condition, QMutex* mutex, bool* waitReply, QObject* parent)
    : Passage(parent)
    , m_pCondition(condition)
    , m_pMutex(mutex)
    , m_pWaitReply(waitReply)
    , m_debugLog(qEnvironmentVariableIsSet("TAVIX_HID_DATA_LOG"))
{
    if (m_debugLog)
        startDataLog();
}

UHid::~UHid()
{
    if (!m_logThread)
        return;
    // Flushed in the logger's thread, before it ends.
    QMetaObject::invokeMethod(m_dataLogger.get(), &DataLogger::flushBufferToFile, Qt::BlockingQueuedConnection);
    m_logThread->join();
}

// One file per transport, named by the minute it was made, in the program's
// log folder; the logger writes in a thread of its own.
void UHid::startDataLog()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/Log");
    QDir().mkpath(folder);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm"));
    m_dataLogger = std::make_unique<DataLogger>(folder + QStringLiteral("/tavix_") + stamp + QStringLiteral(".log"));
    m_logThread = std::make_unique<WorkerThread>(m_dataLogger.get());
    m_dataLogger->moveToThread(m_logThread.get());
    m_logThread->start();
}

void UHid::logReport(const char* direction, const unsigned char* data, int length)
{
    if (!m_dataLogger)
        return;
    const QByteArray bytes(reinterpret_cast<const char*>(data), length);
    m_dataLogger->appendData(QString::fromLatin1(direction) + QLatin1Char(' ') + QString::fromLatin1(bytes.toHex(' ')));
}

UHid::Handle UHid::mainHandle() const
{
    std::lock_guard<std::mutex> locker(m_handleLock);
    return m_pHidDevice;
}

UHid::Handle UHid::reportHandle() const
{
    std::lock_guard<std::mutex> locker(m_handleLock);
    return m_pReportDevice;
}

void UHid::setHandles(Handle main, Handle report)
{
    std::lock_guard<std::mutex> locker(m_handleLock);
    m_pHidDevice = std::move(main);
    m_pReportDevice = std::move(report);
}

void UHid::setPath(const QString& path)
{
    std::lock_guard<std::mutex> locker(m_handleLock);
    m_sPath = path;
}

QString UHid::path() const
{
    std::lock_guard<std::mutex> locker(m_handleLock);
    return m_sPath;
}

bool UHid::closeDevice()
{
    GuiThreadExchanges::check("HID close");
    std::lock_guard<std::mutex> locker(m_handleLock);
    // The report handle is often the main handle itself; then it goes too.
    if (m_pReportDevice == m_pHidDevice)
        m_pReportDevice.reset();
    m_pHidDevice.reset();
    return true;
}

bool UHid::closeWCHDevice()
{
    return closeDevice();
}

void UHid::openDevice(QString path, QString)
{
    GuiThreadExchanges::check("HID open");
    closeDevice();
    Handle device = HidBackend::instance()->openPath(path);
    if (!device) {
        setPath(QString());
        m_bRun = false;
        qCInfo(lcTransport) << "OpenFail";
        emit emitOpenFail();
        return;
    }
    setHandles(device, device);
    // Kept so that a disconnect names the device that went away.
    setPath(path);
    expectLoop();
    emit emitOpenSucceed();
}

void UHid::expectLoop()
{
    if (!m_pCondition || !m_pMutex || !m_pWaitReply)
        return;
    HandOffLocker locker(m_pMutex);
    expectListening();
}

void UHid::openDeviceMac(int vid, int pid, QString serial)
{
    openBySerial(vid, pid, serial, nullptr);
}

void UHid::openReportDeviceMac(int vid, int pid, QString serial, QString reportSerial)
{
    openBySerial(vid, pid, serial, &reportSerial);
}

UHid::Handle UHid::openByIds(int vid, int pid, const QString& serial, QString* path)
{
    HidBackend* backend = HidBackend::instance();
    *path = backend->pathFor(quint16(vid), quint16(pid), serial);
    return path->isEmpty() ? nullptr : Handle(backend->openPath(*path));
}

bool UHid::openBySerial(int vid, int pid, const QString& serial, const QString* reportSerial)
{
    GuiThreadExchanges::check("HID open");
    closeDevice();
    QString path;
    Handle device = openByIds(vid, pid, serial, &path);
    if (!device) {
        setPath(QString());
        qCInfo(lcTransport) << "OpenFail";
        emit emitOpenFail();
        return false;
    }
    Handle report = device;
    if (reportSerial) {
        QString reportPath;
        report = openByIds(vid, pid, *reportSerial, &reportPath);
        if (!report) {
            setHandles(device, nullptr);
            setPath(QString());
            m_bRun = false;
            qCInfo(lcTransport) << "设备监听线程打开失败";
            emit emitOpenFail();
            return false;
        }
    }
    setHandles(device, report);
    setPath(path);
    m_bRun = true;
    expectLoop();
    qCInfo(lcTransport) << "设备监听线程打开成功";
    emit emitOpenSucceed();
    return true;
}

bool UHid::replaceMainHandle(Handle device, const QString& path)
{
    // The report handle stays as it is: only the main handle is replaced.
    const Handle report = reportHandle();
    setHandles(device, report);
    if (!device)
        return false;
    setPath(path);
    return true;
}

bool UHid::openSingleDevice(QString path)
{
    GuiThreadExchanges::check("HID open");
    replaceMainHandle(nullptr, QString());
    return replaceMainHandle(Handle(HidBackend::instance()->openPath(path)), path);
}

bool UHid::openSingleDeviceMac(int vid, int pid, QString serial)
{
    GuiThreadExchanges::check("HID open");
    replaceMainHandle(nullptr, QString());
    QString path;
    Handle device = openByIds(vid, pid, serial, &path);
    return replaceMainHandle(device, path);
}

int UHid::writeDevice(unsigned char* data, unsigned short len)
{
    GuiThreadExchanges::check("HID write");
    const Handle device = mainHandle();
    if (!device || !data || len > HidReport::Size)
        return -1;
    unsigned char report[HidReport::Size] = {};
    std::memcpy(report, data, len);
    logReport("W", report, len);
    return device->write(report, len) < 0 ? -1 : 0;
}

int UHid::writeDeviceData(unsigned char* data, unsigned short len)
{
    GuiThreadExchanges::check("HID write");
    const Handle device = mainHandle();
    if (!device || !data)
        return -1;
    return device->write(data, len) < 0 ? -1 : 0;
}

// The device's input reports come on the separate report interface when it
// has one; the main handle's own queue, which nothing reads, would give
// reports that waited there since the open.
UHid::Handle UHid::inputHandle() const
{
    std::lock_guard<std::mutex> locker(m_handleLock);
    return m_pReportDevice ? m_pReportDevice : m_pHidDevice;
}

int UHid::readInput(unsigned char* data, unsigned short len, int ms)
{
    GuiThreadExchanges::check("HID read");
    const Handle device = inputHandle();
    if (!device || !data)
        return 0;
    return device->readTimeout(data, len, ms) > 0 ? 1 : 0;
}

int UHid::readDeviceData(unsigned char* data, unsigned short len)
{
    return readInput(data, len, TransportTiming::current().inputReadMs);
}

int UHid::readDeviceDataFast(unsigned char* data, unsigned short len)
{
    return readInput(data, len, TransportTiming::current().fastReadMs);
}

int UHid::readDeviceDataBolutek(unsigned char* data, unsigned short len)
{
    return readInput(data, len, TransportTiming::current().bolutekReadMs);
}

bool UHid::readTimeout(unsigned char* data, unsigned short len)
{
    return readTimeout(data, len, TransportTiming::current().reportReadMs);
}

bool UHid::readTimeout(unsigned char* data, unsigned short len, int ms)
{
    GuiThreadExchanges::check("HID read");
    const Handle device = inputHandle();
    if (!device || !data)
        return false;
    // A buffer of its own: the listening loop owns the input buffer.
    unsigned char report[HidReport::Size] = {};
    if (device->readTimeout(report, HidReport::Size, ms) <= 0)
        return false;
    std::memcpy(data, report, std::min<int>(len, HidReport::Size));
    return true;
}

int UHid::readDevice(unsigned char* data, unsigned short len)
{
    return requestWhileBusy(data, len, TransportTiming::current().busyRetryCount, false);
}

// For devices that put the report id before their status: the id is
// dropped, so the status lands in data[0].
int UHid::readDeviceIgnoreReportID(unsigned char* data, unsigned short len)
{
    return requestWhileBusy(data, len, TransportTiming::current().ignoreIdRetryCount, true);
}

int UHid::requestWhileBusy(unsigned char* data, unsigned short len, int attempts, bool dropReportId)
{
    GuiThreadExchanges::check("HID input report");
    const Handle device = mainHandle();
    if (!device || !data || len == 0)
        return 0;
    const unsigned char reportId = data[0];
    int result = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        data[0] = reportId;
        result = device->getInputReport(data, len);
        if (result <= 0)
            return result;
        if (dropReportId)
            std::memmove(data, data + 1, size_t(len - 1));
        if (data[0] != HidReport::StatusBusy)
            return result;
        if (!dropReportId) {
            delayMicroseconds(TransportTiming::current().busyRetryPauseUs);
            continue;
        }
        qCDebug(lcTransport).nospace() << "i:" << attempt << " res:" << result << " pdata[0]:" << data[0];
        QThread::msleep(TransportTiming::current().ignoreIdRetryPauseMs);
    }
    return result;
}

int UHid::setFeatureDevice(unsigned char* data, unsigned short len)
{
    GuiThreadExchanges::check("HID feature report");
    const Handle device = mainHandle();
    if (!device || !data || len > MaxFeatureReport)
        return -1;
    return device->sendFeatureReport(data, len) < 0 ? -1 : 0;
}

int UHid::getFeatureDevice(unsigned char* data, unsigned short len)
{
    GuiThreadExchanges::check("HID feature report");
    const Handle device = mainHandle();
    if (!device || !data || len == 0 || len > MaxFeatureReport)
        return 0;
    // Zeroed, so a shorter answer never hands back stale bytes.
    unsigned char report[MaxFeatureReport] = {};
    report[0] = data[0];
    if (device->getFeatureReport(report, len) <= 0)
        return 0;
    std::memcpy(data, report, len);
    return 1;
}

void UHid::delayMicroseconds(int us)
{
    busyWaitMicroseconds(us);
}

void UHid::listenDevice()
{
    GuiThreadExchanges::check("HID listening loop");
    const bool canHandOff = m_pCondition && m_pMutex && m_pWaitReply;
    if (!canHandOff)
        qCCritical(lcTransport) << "A transport without hand-off objects cannot listen";
    else {
        HandOffLocker locker(m_pMutex);
        startListening();
    }
    const Handle device = reportHandle();
    while (canHandOff && device && m_bRun) {
        // Asked to take what is queued: read without waiting or pausing until
        // nothing is, so that the reports the device sent before the ask are
        // numbered before whatever the asker does next.
        const quint64 asked = m_inputAsked.load();
        const bool taking = asked != m_inputTold;
        std::memset(m_inputBuf, 0, sizeof m_inputBuf);
        const int result =
            device->readTimeout(m_inputBuf, HidReport::Size, taking ? 0 : TransportTiming::current().listenReadMs);
        if (result == 0) {
            if (taking)
                tellInputTaken(asked);
            continue;
        }
        if (result == -1) {
            m_bRun = false;
            break;
        }
        if (result > 0)
            logReport("R", m_inputBuf, result);
        if (result > 0 && !routeReport(result))
            continue;
        if (!m_bCopyAll && !taking)
            delayMicroseconds(TransportTiming::current().listenPauseUs);
    }
    if (canHandOff) {
        HandOffLocker locker(m_pMutex);
        stopListening(m_pCondition);
    }
    // Nothing more will be numbered: an ask still open is answered.
    if (const quint64 asked = m_inputAsked.load(); asked != m_inputTold)
        tellInputTaken(asked);
    emit emitDisconnect(path());
}

bool UHid::askQueuedInput(quint64 ask)
{
    if (!m_pMutex)
        return false;
    HandOffLocker locker(m_pMutex);
    if (!isListening())
        return false;
    m_inputAsked = ask;
    return true;
}

void UHid::tellInputTaken(quint64 ask)
{
    m_inputTold = ask;
    emit emitInputTaken(ask);
}

bool UHid::routeReport(int length)
{
    using namespace HidReport;
    const unsigned char* report = m_inputBuf;
    QByteArray unsolicited;
    bool pause = true;
    {
        HandOffLocker locker(m_pMutex);
        countRouted();
        const bool awaited = *m_pWaitReply && replyPending();
        const ReplyKind kind = replyKind();
        if (!awaited) {
            unsolicited = putIntoRing(report, length);
        } else if (kind == ReplyKind::Input) {
            if (awaitsInput(report))
                deliverReport(report, length, m_pCondition);
            else
                unsolicited = putIntoRing(report, length);
        } else if (m_bCopyAll && kind == ReplyKind::Frame && report[0] != BulkFrameId) {
            deliverReport(report, Size, m_pCondition);
        } else if (m_bAsynWait && kind == ReplyKind::Bulk && report[0] == BulkFrameId) {
            if (report[1] == FrameMarker)
                pause = appendBulkFrame(length);
            else
                unsolicited = putIntoRing(report, length);
        } else if (m_bAsynWait && kind == ReplyKind::Frame && report[0] == FrameAnswerId) {
            if (report[1] == FrameMarker && report[2] == 1) {
                m_bAsynWait = false;
                deliverReport(report, Size - 1, m_pCondition);
            } else {
                unsolicited = putIntoRing(report, length);
            }
        } else if (kind == ReplyKind::Frame && report[0] == DirectReplyId) {
            deliverReport(report, Size - 1, m_pCondition);
        } else {
            unsolicited = putIntoRing(report, length);
        }
    }
    // Emitted after the lock is released, so a receiver connected directly
    // may start an exchange of its own.
    if (!unsolicited.isNull())
        emit emitRecvCmd(unsolicited);
    return pause;
}

bool UHid::appendBulkFrame(int length)
{
    using namespace HidReport;
    // The length byte comes from the device: copy no more than the frame
    // holds and the buffer has room for.
    const int received = std::clamp(m_nAsynRecvLen, 0, BulkBufferSize);
    const int count =
        std::min({int(m_inputBuf[2]), std::max(0, length - BulkPayloadOffset), BulkBufferSize - received});
    std::memcpy(m_asynDataBuf + received, m_inputBuf + BulkPayloadOffset, count);
    m_nAsynRecvLen = received + count;
    qCDebug(lcTransport) << "len:" << m_nAsynLen << "receLen:" << m_nAsynRecvLen;
    if (m_nAsynRecvLen < m_nAsynLen)
        return false;
    m_bAsynWait = false;
    deliverReply(m_pCondition);
    return true;
}
