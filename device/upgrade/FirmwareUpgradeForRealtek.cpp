#include "FirmwareUpgradeForRealtek.h"

#include "protocol/BaseProtocol.h"
#include "transport/JoinableThread.h"
#include "transport/MacRealtekCFU.h"
#include "transport/ThreadHandOff.h"
#include "transport/UHid.h"
#include "upgrade/RealtekTiming.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcRealtek, "tavix.upgrade.realtek")

const QString App = QStringLiteral("app");
const QString Stack = QStringLiteral("stack");
const QString OfferFile = QStringLiteral("ImgPacketFile.offer.bin");
const QString PayloadFile = QStringLiteral("ImgPacketFile.payload.bin");
const QString FileError = QStringLiteral("File error!");

constexpr int RestStepMs = 50;

struct Part
{
    QByteArray offer;
    QByteArray payload;
    int records = 0;
};

QByteArray readWhole(const QString& path, const char* openError, const char* emptyError)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(lcRealtek) << openError;
        return QByteArray();
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        qCCritical(lcRealtek) << emptyError;
    return bytes;
}

// An offer of at least 16 bytes and a payload of whole records, each of at
// most 52 bytes.
std::optional<Part> readPart(const QString& offerPath, const QString& payloadPath)
{
    const QByteArray offer = readWhole(offerPath, "Open offer file erro.", "OfferBufSize<=0.");
    const QByteArray payload = readWhole(payloadPath, "Open payload file error!", "DfuBufSize<=0.");
    if (offer.isEmpty() || payload.isEmpty())
        return std::nullopt;
    const std::optional<int> records = Cfu::recordCount(payload);
    if (Cfu::offerCommand(offer).isEmpty() || !records) {
        qCCritical(lcRealtek) << "Malformed part" << offerPath << payloadPath;
        return std::nullopt;
    }
    return Part {offer, payload, *records};
}

// Plain files with these names in this letter case.
bool holdsPartFiles(const QString& folder)
{
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::NoSymLinks);
    return files.contains(OfferFile) && files.contains(PayloadFile);
}

QString inFolder(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

bool recordRead(Cfu::RecordRead read)
{
    if (read == Cfu::RecordRead::Malformed)
        qCCritical(lcRealtek) << "Malformed payload record: over 52 bytes or past the end";
    return read == Cfu::RecordRead::Record;
}

} // namespace

FirmwareUpgradeForRealtek::FirmwareUpgradeForRealtek(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : FirmwareUpgrade(std::move(deviceInfo), std::move(connectType), parent)
{
}

FirmwareUpgradeForRealtek::~FirmwareUpgradeForRealtek()
{
    replyCondition.wakeAll();
    closeDevice();
}

// The open is awaited, so the first exchange never races it; the loop
// starts in cfuThread once the open succeeded there. The call takes its
// arguments along, written before it is handed over, rather than the
// signal's, which are copied after.
bool FirmwareUpgradeForRealtek::openDevice(QString path, QString reportPath)
{
    startTransportThread();
    UHid* hid = cfuHid;
    const HandOffWait opened;
    connect(this, &FirmwareUpgradeForRealtek::emitOpenDevice, hid,
            opened.awaited([hid, path, reportPath] { hid->openDevice(path, reportPath); }), Qt::QueuedConnection);
    emit emitOpenDevice(path, reportPath);
    opened.wait();
    return true;
}

bool FirmwareUpgradeForRealtek::openDeviceBySerial(int vid, int pid, QString serial)
{
    startTransportThread();
    UHid* hid = cfuHid;
    const HandOffWait opened;
    connect(this, &FirmwareUpgradeForRealtek::emitOpenDeviceMac, hid,
            opened.awaited([hid, vid, pid, serial] { hid->openDeviceMac(vid, pid, serial); }), Qt::QueuedConnection);
    emit emitOpenDeviceMac(vid, pid, serial);
    opened.wait();
    return true;
}

void FirmwareUpgradeForRealtek::startTransportThread()
{
    if (cfuThread)
        closeDevice();
    cfuThread = new JoinableThread;
    ensureTransport();
    cfuHid->moveToThread(cfuThread);
    connect(cfuHid, &Passage::emitOpenSucceed, this, &FirmwareUpgradeForRealtek::deviceOpenSucceedSlot,
            Qt::DirectConnection);
    connect(cfuHid, &Passage::emitOpenFail, this, &FirmwareUpgradeForRealtek::emitOpenDeviceFail, Qt::DirectConnection);
    connect(cfuHid, &Passage::emitDisconnect, this, &FirmwareUpgradeForRealtek::emitDisconnect, Qt::DirectConnection);
    connect(this, &FirmwareUpgradeForRealtek::emitlistenDevice, cfuHid, &UHid::listenDevice, Qt::QueuedConnection);
    cfuThread->start();
}

void FirmwareUpgradeForRealtek::deviceOpenSucceedSlot()
{
    emit emitlistenDevice();
    emit emitOpenDeviceSucceed();
}

bool FirmwareUpgradeForRealtek::closeDevice()
{
    if (cfuThread) {
        cfuHid->m_bRun = false;
        cfuThread->join();
        delete cfuThread;
        cfuThread = nullptr;
    }
    delete cfuProtocol;
    cfuProtocol = nullptr;
    delete cfuHid;
    cfuHid = nullptr;
    return true;
}

void FirmwareUpgradeForRealtek::ensureTransport()
{
    if (!cfuHid)
        cfuHid = new UHid(&replyCondition, &replyMutex, &awaitingReply);
    if (!cfuProtocol)
        cfuProtocol = new BaseProtocol(cfuHid, deviceInfo, &replyCondition, &replyMutex, &awaitingReply);
}

void FirmwareUpgradeForRealtek::run()
{
    if (!packageIsUsable()) {
        report(1001, FileError);
        running = false;
    }
    Failures failures;
    while (running)
        pass(failures);
    closeDevice();
}

bool FirmwareUpgradeForRealtek::packageIsUsable() const
{
    if (!imagePaths.contains(App))
        return false;
    for (const QString& part : {App, Stack}) {
        if (!imagePaths.contains(part))
            continue;
        const QString folder = imagePaths.value(part);
        if (!holdsPartFiles(folder)) {
            qCCritical(lcRealtek) << (part == Stack ? "Stack file error" : "App file error") << inFolder(folder, OfferFile);
            return false;
        }
        if (!readPart(inFolder(folder, OfferFile), inFolder(folder, PayloadFile)))
            return false;
    }
    return true;
}

void FirmwareUpgradeForRealtek::pass(Failures& failures)
{
    const RealtekTiming timing = RealtekTiming::current();
    ensureTransport();
    const QList<QVariant> found = cfuHid->getDeviceList(quint16(vid), quint16(pid), RealtekCfuHid::Usage,
                                                        RealtekCfuHid::UsagePage);
    if (found.size() != 1) {
        if (failures.enumerations >= RealtekTiming::EnumerationAttempts - 1) {
            running = false;
            qCCritical(lcRealtek) << "getDeviceList error! Realtek";
            report(1002, QStringLiteral("getDeviceList error!"));
            return;
        }
        rest(timing.enumerationPauseMs);
        ++failures.enumerations;
        return;
    }
    const QVariantMap entry = found.first().toMap();
    devicePath = entry.value(QStringLiteral("path")).toString();
    deviceSerial = entry.value(QStringLiteral("serial")).toString();
    const bool opened = cfuHid->openSingleDevice(devicePath);
    openDevice(devicePath, devicePath);
    rest(timing.openedPauseMs);
    if (!opened) {
        if (failures.opens >= RealtekTiming::OpenAttempts - 1) {
            closeDevice();
            running = false;
            qCCritical(lcRealtek) << "openDevice error!";
            report(1003, QStringLiteral("openDevice error!"));
            return;
        }
        rest(timing.openRetryPauseMs);
        ++failures.opens;
        failures.enumerations = 0;
        return;
    }
    if (imagePaths.contains(Stack))
        transferStack();
    else
        transferApp();
    failures.opens = 0;
    rest(timing.passPauseMs);
    failures.enumerations = 0;
}

void FirmwareUpgradeForRealtek::transferApp()
{
    qCInfo(lcRealtek) << "Start app fileTransfer!";
    selectPart(App);
    const bool transferred = fileTransfer();
    closeDevice();
    if (transferred) {
        emit emitUpdateFinished();
    } else {
        qCCritical(lcRealtek) << "App fileTransfer error";
        report(1001, QStringLiteral("App fileTransfer error!"));
    }
    running = false;
}

void FirmwareUpgradeForRealtek::transferStack()
{
    selectPart(Stack);
    const bool transferred = fileTransfer();
    closeDevice();
    if (!transferred) {
        qCCritical(lcRealtek) << "Stack fileTransfer error";
        report(1001, QStringLiteral("Stack fileTransfer error!"));
        running = false;
        return;
    }
    imagePaths.remove(Stack);
    stackDone = 1;
    rest(RealtekTiming::current().restartPauseMs);
    qCInfo(lcRealtek) << "Stack fileTransfer complete!";
}

void FirmwareUpgradeForRealtek::selectPart(const QString& part)
{
    const QString folder = imagePaths.value(part);
    offerPath = inFolder(folder, OfferFile);
    payloadPath = inFolder(folder, PayloadFile);
}

bool FirmwareUpgradeForRealtek::fileTransfer()
{
    if (!rest(RealtekTiming::current().partPauseMs))
        return false;
    std::optional<Part> part = readPart(offerPath, payloadPath);
    if (!part)
        return false;
    offerData = part->offer;
    payloadData = part->payload;
    recordCount = part->records;
    parseOffset = 0;
    const bool transferred = sendOffer() && sendRecords();
    payloadData.clear();
    parseOffset = 0;
    return transferred;
}

bool FirmwareUpgradeForRealtek::sendOffer()
{
    static const ExchangeErrors errors {"set offerreport error!", 1201, "set offerData MG_ERROR_TIMEOUT", 1202,
                                        "get offerData error!"};
    const std::optional<int> status = statusOf(Cfu::offerCommand(offerData), &Cfu::offerStatus, errors);
    if (!status)
        return false;
    if (!Cfu::offerAccepted(*status)) {
        qCCritical(lcRealtek) << "OfferResponseReport error!";
        report(1203, QStringLiteral("OfferResponseReport status:%1").arg(*status));
        return false;
    }
    return true;
}

bool FirmwareUpgradeForRealtek::sendRecords()
{
    static const ExchangeErrors errors {nullptr, 1204, "set contentdata MG_ERROR_TIMEOUT", 1205,
                                        "get contentdata error!"};
    quint32 firstAddress = 0;
    for (int index = 0; index < recordCount && running; ++index) {
        Cfu::ContentData content;
        // The payload was checked when it was read.
        if (!ProcessSrecBin(content))
            return false;
        if (index == 0)
            firstAddress = content.address();
        Cfu::placeRecord(content, index, recordCount, firstAddress);
        const std::optional<int> status = statusOf(content.bytes(), &Cfu::contentStatus, errors);
        if (!status)
            return false;
        if (*status != Cfu::ContentSuccess) {
            qCCritical(lcRealtek) << "ContentResponseReport status error!";
            // The code a missing offer answer has too.
            report(1202, QStringLiteral("ContentResponseReport status:%1").arg(*status));
            return false;
        }
        reportProgress(index + 1, recordCount);
    }
    return running;
}

bool FirmwareUpgradeForRealtek::ProcessSrecBin(Cfu::ContentData& content)
{
    return recordRead(Cfu::readRecord(payloadData, parseOffset, content));
}

bool FirmwareUpgradeForRealtek::ProcessSrecBin(QIODevice& stream, Cfu::ContentData& content)
{
    return recordRead(Cfu::readRecord(stream, content));
}

// An answer too short for its status counts as none.
std::optional<int> FirmwareUpgradeForRealtek::statusOf(const QByteArray& command, int (*status)(const QByteArray&),
                                                      const ExchangeErrors& errors)
{
    QByteArray answer;
    const Outcome outcome = exchange(command, &answer);
    if (outcome == Outcome::WriteFailed) {
        if (errors.writeFailed)
            qCCritical(lcRealtek) << errors.writeFailed;
        return std::nullopt;
    }
    if (outcome == Outcome::TimedOut) {
        qCCritical(lcRealtek) << errors.timeout;
        report(errors.timeoutCode, QLatin1String(errors.timeout));
        return std::nullopt;
    }
    const int value = outcome == Outcome::Answered ? status(answer) : -1;
    if (value < 0) {
        qCCritical(lcRealtek) << errors.missing;
        report(errors.missingCode, QLatin1String(errors.missing));
        return std::nullopt;
    }
    return value;
}

void FirmwareUpgradeForRealtek::reportProgress(int record, int count)
{
    const int percent = int(record * 100.0 / count);
    if (imageCount != 2)
        emit emitSendUpdateProgress(percent);
    else
        emit emitSendUpdateProgress(percent / 2 + (stackDone ? 50 : 0));
}

// The answer comes on the input stream, which the listening loop hands
// over while awaitingReply is set; a loop that ended yields none.
FirmwareUpgradeForRealtek::Outcome FirmwareUpgradeForRealtek::exchange(const QByteArray& command, QByteArray* answer)
{
    if (!cfuHid || !cfuProtocol)
        return Outcome::WriteFailed;
    unsigned char frame[HidReport::Size] = {};
    std::memcpy(frame, command.constData(), size_t(std::min<int>(command.size(), HidReport::Size)));
    HandOffLocker locker(&replyMutex);
    cfuHid->armReply(Passage::ReplyKind::Input, &awaitingReply);
    if (!cfuProtocol->set_input_report(frame, quint16(command.size()))) {
        cfuHid->disarmReply(&awaitingReply);
        return Outcome::WriteFailed;
    }
    const bool delivered = cfuHid->awaitReply(&replyCondition, &replyMutex, RealtekTiming::current().replyMs);
    const bool listening = cfuHid->isListening();
    if (delivered)
        *answer = QByteArray(reinterpret_cast<const char*>(cfuHid->getBuf()), cfuHid->replyLength());
    cfuHid->disarmReply(&awaitingReply);
    if (delivered)
        return Outcome::Answered;
    return listening ? Outcome::TimedOut : Outcome::NoAnswer;
}

void FirmwareUpgradeForRealtek::report(int code, const QString& message)
{
    emit updateError(code, message);
}

bool FirmwareUpgradeForRealtek::rest(int ms)
{
    for (int left = ms; running && left > 0; left -= RestStepMs)
        msleep(unsigned(std::min(left, RestStepMs)));
    return running;
}
