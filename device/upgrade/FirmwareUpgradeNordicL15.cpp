#include "FirmwareUpgradeNordicL15.h"

#include "UpgradeTiming.h"
#include "core/DeviceLog.h"
#include "core/ModelData.h"
#include "protocol/BaseProtocol.h"
#include "smp/smp_error.h"
#include "transport/SerialPortManager.h"
#include "transport/UHid.h"

#include <QCborMap>
#include <QCborValue>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

constexpr quint16 OsGroup = 0;
constexpr quint16 ImageGroup = 1;
constexpr quint8 ResetCommand = 5;
constexpr quint8 StateCommand = 0;
constexpr quint8 UploadCommand = 1;
constexpr quint8 EraseCommand = 5;
constexpr quint8 SlotInfoCommand = 6;

constexpr int Retries = 3;
// An upload chunk's message, its data included, stays within this.
constexpr int ChunkMessageSize = 171;
// Upload answers in a row that do not move the offset before the run fails.
constexpr int MaxStalledAnswers = 4;
// The serial port gets this long to send the reset before it closes.
constexpr int ResetFlushMs = 100;
// No nRF54L15 image comes near this; a bigger file is not one.
constexpr qint64 MaxImageSize = 16 * 1024 * 1024;

// The device's vendor interface, through which it is asked into its
// upgrade mode, and the tunnel's interface.
constexpr int VendorUsagePage = 0xFF00;
constexpr unsigned short VendorUsage = 0x0E;
constexpr int TunnelInterface = 1;
constexpr int VendorSearches = 8;
constexpr int TunnelSearches = 5;
constexpr int TunnelOpens = 5;
constexpr int TunnelOpenPauseMs = 20;

// Tunnel reports: feature reports out, acknowledged in byte 3; input
// reports in, with the payload length in byte 1.
constexpr unsigned char TunnelOutId = 0x09;
constexpr int TunnelOutSize = 33;
constexpr int TunnelPiece = 30;
constexpr int TunnelTries = 5;
constexpr int TunnelPieceWaitUs = 2000;
constexpr unsigned char TunnelInId = 0x0B;
constexpr int TunnelInSize = 65;
constexpr int TunnelReadMs = 100;
constexpr int MaxLineBuffer = 4096;

const char* const NoAnswer = "SearialPort Recive Error Data!";

// The entries in their order, into the message's open map.
void writeEntries(smp_message& message, const QCborMap& entries)
{
    for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry) {
        entry.key().toCbor(message.writer());
        entry.value().toCbor(message.writer());
    }
}

} // namespace

FirmwareUpgradeNordicL15::FirmwareUpgradeNordicL15(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : FirmwareUpgrade(std::move(deviceInfo), std::move(connectType), parent)
    , serialPort(new SerialPortManager(this))
    , responseTimer(new QTimer(this))
    , bridgeVid(ModelData::NordicL15BridgeVid)
    , bridgePid(ModelData::NordicL15BridgePid)
{
    responseTimer->setSingleShot(true);
    // A coarse timer may end a wait up to 5% early.
    responseTimer->setTimerType(Qt::PreciseTimer);
    connect(serialPort, &SerialPortManager::dataReceived, this, [this](const QByteArray& data) { serialReadData(data); });
    connect(responseTimer, &QTimer::timeout, this, [this] { message_timeout(); });
}

FirmwareUpgradeNordicL15::~FirmwareUpgradeNordicL15()
{
    wait();
}

void FirmwareUpgradeNordicL15::setUpdateMethod(bool hid)
{
    useHidTunnel = hid;
}

// ---- Serial method -------------------------------------------------------

bool FirmwareUpgradeNordicL15::updateFirmware(unsigned short vendorId, unsigned short productId)
{
    if (useHidTunnel)
        return false;
    bridgeVid = vendorId;
    bridgePid = productId;
    qCDebug(lcDevice) << "进入固件升级流程";
    runSerial(Step::ImageList, UpgradeTiming::current().nordicL15SerialPauseMs);
    return false;
}

// Opens the port, sends the step's request and turns this thread's events
// until the exchanges it started end; false when they reported an error.
bool FirmwareUpgradeNordicL15::runSerial(Step step, int pauseMs)
{
    reported = reportedError = false;
    imageSetError.reset();
    framing.reset();
    QEventLoop loop;
    serialRun = &loop;
    QTimer::singleShot(pauseMs, Qt::PreciseTimer, &loop, [this, step] {
        if (serialPort->searchDeviceSerialPort(bridgeVid, bridgePid)
            || serialPort->searchDeviceSerialPort(ModelData::VendorId, ModelData::NordicL15SerialPid))
            startStep(step);
        else
            fail(2002, QStringLiteral("Open Bootloader SearialPort Fail!"));
    });
    loop.exec();
    serialRun = nullptr;
    serialPort->closePort();
    return !reportedError;
}

// ---- Operations of their own ---------------------------------------------

bool FirmwareUpgradeNordicL15::deviceSetImage()
{
    return perform(Step::ImageSet);
}

bool FirmwareUpgradeNordicL15::deviceResetToUsb()
{
    return perform(Step::Reset);
}

bool FirmwareUpgradeNordicL15::deviceEraseSlot(quint32 slot)
{
    if (useHidTunnel && askedStep != Step::None)
        return false;
    askedSlot = slot;
    return perform(Step::Erase);
}

bool FirmwareUpgradeNordicL15::deviceReadSlotInfo()
{
    return perform(Step::SlotInfo);
}

QList<slot_info_t> FirmwareUpgradeNordicL15::slotInfoTable() const
{
    const std::lock_guard<std::mutex> locker(slotInfoMutex);
    return slotInfo;
}

void FirmwareUpgradeNordicL15::setUploadTarget(quint8 image, bool upgrade)
{
    targetImage = image;
    targetUpgrade = upgrade;
}

// A serial run in progress owns the port; the tunnel's pump takes one step
// at a time.
bool FirmwareUpgradeNordicL15::perform(Step step)
{
    if (useHidTunnel) {
        Step none = Step::None;
        return askedStep.compare_exchange_strong(none, step);
    }
    return !serialRun && runSerial(step, 0);
}

void FirmwareUpgradeNordicL15::startStep(Step step)
{
    switch (step) {
    case Step::ImageList:
        start_image_get();
        break;
    case Step::ImageSet:
        if (imageHash.isEmpty())
            fail(2063, QStringLiteral("No uploaded image to confirm!"));
        else
            start_image_set(imageHash);
        break;
    case Step::Reset:
        start_reset();
        break;
    case Step::Erase:
        start_image_erase(askedSlot);
        break;
    case Step::SlotInfo:
        start_image_slot_info();
        break;
    case Step::None:
        break;
    }
}

void FirmwareUpgradeNordicL15::stepDone()
{
    mode = Mode::Idle;
    if (serialRun)
        serialRun->quit();
}

int FirmwareUpgradeNordicL15::max_message_data_size(int mtu)
{
    // Base64 gives 3 bytes per 4 characters; the length and CRC take 4 bytes
    // and every line of up to 124 characters its marker and line feed.
    const float lines = std::ceil(float(mtu) / 124.0f);
    const int size = int(float(mtu) * 3.0f / 4.0f - 4.0f - lines * 3.0f);
    if (size <= 0)
        return 0;
    // A last piece of 88 to 93 bytes would leave no room for the CRC.
    const int rest = size % 93;
    return rest > 90 ? size - 3 : rest >= 88 ? size - 1 : size;
}

// ---- HID method ----------------------------------------------------------

void FirmwareUpgradeNordicL15::Test()
{
    if (running && useHidTunnel)
        perform(Step::ImageList);
}

void FirmwareUpgradeNordicL15::run()
{
    if (!useHidTunnel)
        return;
    if (!hid)
        hid = new UHid(nullptr, nullptr, nullptr);
    if (!protocol)
        protocol = new BaseProtocol(hid, deviceInfo, nullptr, nullptr, nullptr);
    if (openTunnel())
        pumpTunnel();
    cleanDevice();
}

void FirmwareUpgradeNordicL15::cleanDevice()
{
    hidReadLoop = false;
    // The handles are the pump's: it releases them as its thread ends.
    if (isRunning() && QThread::currentThread() != this) {
        wait();
        return;
    }
    if (hid)
        hid->closeWCHDevice();
    if (updateHid && updateHid != hid)
        updateHid->closeWCHDevice();
    delete std::exchange(protocol, nullptr);
    delete std::exchange(hid, nullptr);
    updateHid = nullptr;
    updateProtocol = nullptr;
}

// The first of exactly one interface found, within tries searches.
bool FirmwareUpgradeNordicL15::findOne(const std::function<QList<QVariant>()>& list, int tries, int pauseMs)
{
    for (int attempt = 0; attempt < tries && running && hidReadLoop; ++attempt) {
        const QList<QVariant> found = list();
        if (found.size() == 1) {
            const QVariantMap entry = found.first().toMap();
            devicePath = entry.value(QStringLiteral("path")).toString();
            deviceSerial = entry.value(QStringLiteral("serial")).toString();
            return true;
        }
        if (attempt + 1 < tries)
            msleep(unsigned(pauseMs));
    }
    return false;
}

bool FirmwareUpgradeNordicL15::openTunnel()
{
    const int pauseMs = UpgradeTiming::current().nordicL15HidPauseMs;
    const auto vendor = [this] { return hid->getDeviceList(vid, pid, VendorUsagePage, VendorUsage, QString()); };
    if (!findOne(vendor, VendorSearches, pauseMs)) {
        qCDebug(lcDevice) << "getDeviceList error 2001 !";
        fail(1002, QStringLiteral("getDeviceList error!"));
        return false;
    }
    if (!hid->openSingleDeviceMac(vid, pid, deviceSerial)) {
        qCDebug(lcDevice) << "获取沁恒升级设备失败!";
        fail(2004, QStringLiteral("Open WCH Device FAil!"));
        return false;
    }
    protocol->inFirmwareUpgrade(1);
    msleep(unsigned(pauseMs));
    const auto tunnel = [this] { return hid->getDeviceList(vid, pid, TunnelInterface, QString()); };
    if (!findOne(tunnel, TunnelSearches, 0)) {
        qCDebug(lcDevice) << "getDeviceList error 2002!";
        fail(1002, QStringLiteral("getDeviceList error!"));
        return false;
    }
    for (int attempt = 0; attempt < TunnelOpens; ++attempt) {
        if (hid->openSingleDevice(devicePath)) {
            updateHid = hid;
            return true;
        }
        msleep(TunnelOpenPauseMs);
    }
    qCDebug(lcDevice) << "openDevice error !";
    fail(1003, QStringLiteral("openDevice error!"));
    return false;
}

// Requests are sent and answers handled here only, on this thread: the
// tunnel's handle is never used from two threads.
void FirmwareUpgradeNordicL15::pumpTunnel()
{
    const int timeoutMs = UpgradeTiming::current().smpResponseTimeoutMs;
    while (hidReadLoop && running) {
        // An asked step waits until no request is in flight.
        const Step step = messageInFlight ? Step::None : askedStep.exchange(Step::None);
        if (step != Step::None)
            startStep(step);
        readCmd();
        if (messageInFlight && hidDeadline.isValid() && hidDeadline.elapsed() >= timeoutMs)
            message_timeout();
    }
}

void FirmwareUpgradeNordicL15::readCmd()
{
    const QMutexLocker locker(&readMutex);
    unsigned char report[TunnelInSize] = {};
    if (!hid->readTimeout(report, TunnelInSize, TunnelReadMs) || report[0] != TunnelInId)
        return;
    // A status report carries no line bytes.
    if (report[2] == 0x03 && report[3] == 0x05)
        return;
    const int length = qMin<int>(report[1], TunnelInSize - 2);
    for (int i = 0; i < length; ++i) {
        hidLineBuffer.append(char(report[2 + i]));
        if (report[2 + i] == '\n')
            serialReadData(std::exchange(hidLineBuffer, QByteArray()));
    }
    if (hidLineBuffer.size() > MaxLineBuffer)
        hidLineBuffer.clear();
}

// False when a piece stays unacknowledged.
bool FirmwareUpgradeNordicL15::sendCmd(const QByteArray& line)
{
    for (int at = 0; at < line.size(); at += TunnelPiece) {
        const QByteArray piece = line.mid(at, TunnelPiece);
        unsigned char report[TunnelOutSize] = {TunnelOutId, quint8(piece.size() + 1),
                                               quint8(hidReportSequence++ % 255)};
        std::memcpy(report + 3, piece.constData(), size_t(piece.size()));
        bool acknowledged = false;
        for (int attempt = 0; attempt < TunnelTries && !acknowledged; ++attempt) {
            delayMicroseconds(TunnelPieceWaitUs);
            const QMutexLocker locker(&writeMutex);
            unsigned char answer[TunnelOutSize] = {TunnelOutId};
            acknowledged = updateHid->setFeatureDevice(report, TunnelOutSize) >= 0
                && updateHid->getFeatureDevice(answer, TunnelOutSize) > 0 && answer[3] == 0x01;
        }
        if (!acknowledged)
            return false;
    }
    return true;
}

// ---- Transport -----------------------------------------------------------

// 0, or -5 with a request already in flight; a message too long is not sent
// and ends the run.
int FirmwareUpgradeNordicL15::sendDataToSerialport(const smp_message& message, bool first)
{
    if (messageInFlight) {
        cleanup();
        return -5;
    }
    static const int maxMessageSize = max_message_data_size(SerialMtu);
    if (message.size() > maxMessageSize) {
        cleanup();
        fail(2062, QStringLiteral("SMP message too long!"));
        return -1;
    }
    messageInFlight = message;
    // Over the tunnel every request carries sequence 0.
    messageInFlight->setSequence(useHidTunnel ? 0 : nextSequence++);
    firstMessage = first;
    sentVersion = messageInFlight->version();
    retriesLeft = Retries;
    armTimeout();
    send(*messageInFlight);
    return 0;
}

bool FirmwareUpgradeNordicL15::send(const smp_message& message)
{
    const QList<QByteArray> lines = SmpLineFraming::lines(message.data());
    for (const QByteArray& line : lines) {
        if (!useHidTunnel) {
            serialPort->sendData(line);
        } else if (!sendCmd(line)) {
            fail(2003, QLatin1String(NoAnswer));
            return false;
        }
    }
    return true;
}

void FirmwareUpgradeNordicL15::armTimeout()
{
    if (useHidTunnel)
        hidDeadline.start();
    else
        responseTimer->start(UpgradeTiming::current().smpResponseTimeoutMs);
}

void FirmwareUpgradeNordicL15::serialReadData(const QByteArray& data)
{
    const QList<QByteArray> messages = framing.feed(data);
    for (const QByteArray& message : messages) {
        if (!reported)
            messageReceived(message);
    }
}

bool FirmwareUpgradeNordicL15::matchesRequest(const smp_message& answer) const
{
    const smp_message& request = *messageInFlight;
    const auto differs = [](const char* what, int expected, int got) {
        if (expected != got)
            qCDebug(lcDevice).nospace() << "Invalid " << what << ", expected " << expected << " got " << got;
        return expected != got;
    };
    return !differs("group", request.group(), answer.group())
        && !differs("command", request.command(), answer.command())
        && !differs("sequence", request.sequence(), answer.sequence())
        && !differs("op", smp_message::response_op(request.op()), answer.op());
}

// Answers that do not match the request leave it in flight, to be sent again.
void FirmwareUpgradeNordicL15::messageReceived(const QByteArray& payload)
{
    smp_message answer;
    answer.append(payload);
    if (!answer.is_valid())
        return;
    if (!messageInFlight) {
        qCDebug(lcDevice) << "Received message when not awaiting for a repsonse";
        return;
    }
    if (!matchesRequest(answer))
        return;
    smp_error_t error;
    if (!SmpAnswer::decodeError(answer.contents(), answer.version(), error)) {
        qCDebug(lcDevice) << "parse failed";
        return;
    }
    messageInFlight.reset();
    if (!useHidTunnel)
        responseTimer->stop();
    hidDeadline.invalidate();
    if (error.type != smp_error_t::None)
        receive_error(answer, error);
    else
        receive_ok(answer);
}

void FirmwareUpgradeNordicL15::message_timeout()
{
    if (!messageInFlight || reported)
        return;
    qCDebug(lcDevice) << "超时再次读取数据.";
    if (retriesLeft == 0) {
        fail(2003, QLatin1String(NoAnswer));
        return;
    }
    // The device may speak the other SMP version only.
    if (firstMessage && sentVersion == 1)
        messageInFlight->setVersion(messageInFlight->version() == 1 ? 0 : 1);
    --retriesLeft;
    armTimeout();
    send(*messageInFlight);
}

// ---- The sequence --------------------------------------------------------

// A request of the given entries, sent as the first message of its exchange.
int FirmwareUpgradeNordicL15::sendRequest(quint8 op, quint16 group, quint8 command, Mode next, const QCborMap& entries)
{
    smp_message message;
    message.start_message(op, smpVersion, group, command, quint64(entries.size()));
    writeEntries(message, entries);
    message.end_message();
    mode = next;
    return sendDataToSerialport(message, true);
}

void FirmwareUpgradeNordicL15::start_image_get()
{
    sendRequest(smp_message::Read, ImageGroup, StateCommand, Mode::ImageList, {});
}

void FirmwareUpgradeNordicL15::start_image_set(const QByteArray& hash)
{
    sendRequest(smp_message::Write, ImageGroup, StateCommand, Mode::ImageSet,
                {{QStringLiteral("hash"), hash}, {QStringLiteral("confirm"), true}});
}

void FirmwareUpgradeNordicL15::start_image_erase(quint32 slot)
{
    sendRequest(smp_message::Write, ImageGroup, EraseCommand, Mode::Erase, {{QStringLiteral("slot"), qint64(slot)}});
}

void FirmwareUpgradeNordicL15::start_image_slot_info()
{
    sendRequest(smp_message::Read, ImageGroup, SlotInfoCommand, Mode::SlotInfo, {});
}

// The reset is not awaited: the device may restart before it answers.
void FirmwareUpgradeNordicL15::start_reset()
{
    if (sendRequest(smp_message::Write, OsGroup, ResetCommand, Mode::Reset, {{QStringLiteral("force"), true}}) != 0)
        return;
    messageInFlight.reset();
    if (useHidTunnel) {
        concludeAfterReset();
        return;
    }
    responseTimer->stop();
    QTimer::singleShot(ResetFlushMs, this, [this] {
        serialPort->closePort();
        concludeAfterReset();
    });
}

void FirmwareUpgradeNordicL15::concludeAfterReset()
{
    if (imageSetError)
        failWithAnswer(*imageSetError);
    else
        finish();
}

void FirmwareUpgradeNordicL15::receive_ok(const smp_message& answer)
{
    if (mode == Mode::Idle || mode == Mode::Reset) {
        qCDebug(lcDevice) << "Unexpected response, not busy";
        return;
    }
    if (answer.group() != ImageGroup) {
        qCDebug(lcDevice).nospace() << "Unexpected group " << answer.group() << ", not " << ImageGroup;
        return;
    }
    smpVersion = answer.version();
    if (answer.command() == UploadCommand && mode == Mode::Upload) {
        uploadAnswered(answer.contents());
    } else if (answer.command() == StateCommand && mode == Mode::ImageList) {
        QList<image_state_t> images;
        SmpAnswer::parseState(answer.contents(), images);
        update_img_state_table(images);
    } else if (answer.command() == StateCommand && mode == Mode::ImageSet) {
        start_reset();
    } else if (answer.command() == EraseCommand && mode == Mode::Erase) {
        stepDone();
    } else if (answer.command() == SlotInfoCommand && mode == Mode::SlotInfo) {
        QList<slot_info_t> images;
        SmpAnswer::parseSlotInfo(answer.contents(), images);
        {
            const std::lock_guard<std::mutex> locker(slotInfoMutex);
            slotInfo = images;
        }
        stepDone();
    } else {
        qCDebug(lcDevice) << "Unsupported command received";
    }
}

// A refused confirmation still resets the device, which then runs its old
// image; the run reports the refusal.
void FirmwareUpgradeNordicL15::receive_error(const smp_message& answer, const smp_error_t& error)
{
    qCDebug(lcDevice) << "error :(" << answer.group() << answer.command() << error.group << error.code;
    if (answer.command() == StateCommand && mode == Mode::ImageSet) {
        imageSetError = error;
        start_reset();
        return;
    }
    cleanup();
    failWithAnswer(error);
}

void FirmwareUpgradeNordicL15::update_img_state_table(const QList<image_state_t>& images)
{
    if (images.size() != 1) {
        fail(2060, QStringLiteral("The device does not hold exactly one image!"));
        return;
    }
    const QList<slot_state_t>& slotStates = images.first().slotStates;
    const auto active = std::find_if(slotStates.begin(), slotStates.end(), [](const slot_state_t& slot) { return slot.active; });
    if (active == slotStates.end()) {
        fail(2060, QStringLiteral("The device reports no active slot!"));
        return;
    }
    activeSlot = int(active - slotStates.begin());
    if (!readBinFile(imagePaths.value(QStringLiteral("binPath"))))
        return;
    if (!startFirmwareUpdate(targetImage, targetUpgrade))
        fail(2058, QStringLiteral("The firmware file is no valid image!"));
}

// The package holds one image per slot; the one not built for the running
// slot goes up. Anything else is refused rather than guessed.
bool FirmwareUpgradeNordicL15::readBinFile(const QString& folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    const bool twoImages = files.size() == 2 && std::all_of(files.begin(), files.end(), [](const QFileInfo& file) {
                               return file.suffix().toUpper() == QLatin1String("BIN");
                           });
    const QString runningSlot = QStringLiteral("slot%1").arg(activeSlot);
    QFileInfoList candidates;
    for (const QFileInfo& file : files) {
        if (!file.fileName().toLower().contains(runningSlot))
            candidates.append(file);
    }
    if (!twoImages || candidates.size() != 1) {
        qCCritical(lcDevice) << "No single image for the slot after" << activeSlot << "in" << folder;
        fail(2057, QStringLiteral("The firmware package does not hold one image per slot!"));
        return false;
    }
    QFile file(candidates.first().filePath());
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxImageSize) {
        qCDebug(lcDevice) << "打开升级文件错误：Error:" << file.errorString();
        fail(2056, QStringLiteral("openfile error!"));
        return false;
    }
    imageData = file.readAll();
    return true;
}

bool FirmwareUpgradeNordicL15::startFirmwareUpdate(quint8 image, bool upgrade)
{
    imageHash.clear();
    if (!McubootImage::extractBinFileHeader(imageData, imageEndian)
        || !McubootImage::extractHashValue(imageData, imageEndian, imageHash)) {
        imageData.clear();
        return false;
    }
    mode = Mode::Upload;
    uploadOffset = 0;
    uploadImage = image;
    uploadUpgrade = upgrade;
    stalledAnswers = 0;
    fileUpload();
    return true;
}

void FirmwareUpgradeNordicL15::fileUpload()
{
    const bool first = uploadOffset == 0;
    QCborMap entries;
    if (first && uploadImage != 0)
        entries.insert(QStringLiteral("image"), uploadImage);
    if (first) {
        entries.insert(QStringLiteral("len"), imageData.size());
        entries.insert(QStringLiteral("sha"), QCryptographicHash::hash(imageData, QCryptographicHash::Sha256));
    }
    if (first && uploadUpgrade)
        entries.insert(QStringLiteral("upgrade"), true);
    entries.insert(QStringLiteral("off"), qint64(uploadOffset));
    smp_message message;
    message.start_message(smp_message::Write, smpVersion, ImageGroup, UploadCommand, quint64(entries.size() + 1));
    writeEntries(message, entries);
    // The data fill the chunk up to its size, counted after their key.
    message.writer().append(QLatin1String("data"));
    message.writer().append(imageData.mid(int(uploadOffset), ChunkMessageSize - message.size()));
    message.end_message();
    sendDataToSerialport(message, first);
}

// The device's "off" is where it wants the next chunk; an answer that moves
// it nowhere repeats the chunk, until too many did.
void FirmwareUpgradeNordicL15::uploadAnswered(const QByteArray& body)
{
    SmpAnswer::Upload answer;
    SmpAnswer::parseUpload(body, answer);
    const bool usable = answer.offset >= 0 && answer.offset <= imageData.size();
    const bool progressed = usable && answer.offset > qint64(uploadOffset);
    if (usable)
        uploadOffset = quint32(answer.offset);
    if (progressed) {
        stalledAnswers = 0;
        emit emitSendUpdateProgress(int(qint64(uploadOffset) * 100 / imageData.size()));
    } else if (++stalledAnswers >= MaxStalledAnswers) {
        qCDebug(lcDevice) << "Going in circles...";
        fail(2061, QStringLiteral("The device takes no more of the image!"));
        return;
    }
    if (uploadOffset < quint32(imageData.size())) {
        fileUpload();
        return;
    }
    imageData.clear();
    uploadOffset = 0;
    uploadImage = 0;
    uploadUpgrade = false;
    start_image_set(imageHash);
}

void FirmwareUpgradeNordicL15::cleanup()
{
    uploadOffset = 0;
    hidReportSequence = 0;
    stalledAnswers = 0;
    if (!useHidTunnel)
        responseTimer->stop();
    hidDeadline.invalidate();
    retriesLeft = 0;
    imageEndian = McubootImage::Unknown;
    uploadImage = 0;
    uploadUpgrade = false;
}

// ---- The end -------------------------------------------------------------

void FirmwareUpgradeNordicL15::fail(int code, const QString& message)
{
    if (std::exchange(reported, true))
        return;
    reportedError = true;
    qCCritical(lcDevice) << "nRF54L15 upgrade failed:" << code << message;
    messageInFlight.reset();
    cleanup();
    emit updateError(code, message);
    endRun();
}

void FirmwareUpgradeNordicL15::failWithAnswer(const smp_error_t& error)
{
    const QString text = smp_error::error_lookup_string(error);
    fail(2059, QStringLiteral("Device answered with an error: ")
             + (text.isEmpty() ? QStringLiteral("code %1").arg(error.code) : text));
}

void FirmwareUpgradeNordicL15::finish()
{
    if (std::exchange(reported, true))
        return;
    emit emitSendUpdateProgress(100);
    emit emitUpdateFinished();
    endRun();
}

void FirmwareUpgradeNordicL15::endRun()
{
    hidReadLoop = false;
    if (serialRun)
        serialRun->quit();
}
