#include "FirmwareUpgradeForBolutek.h"

#include "SingleImage.h"
#include "UpgradeTiming.h"
#include "core/DeviceLog.h"
#include "transport/UHid.h"

#include <QMap>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr int ReportLength = 64;
constexpr int ChunkLength = 63;
constexpr int ChunksPerPass = 2;
constexpr unsigned short Usage = 1;
constexpr unsigned short AppUsagePage = 0xFF90;
constexpr unsigned short BootUsagePage = 0xFF82;
constexpr unsigned char EnterUpdate = 0x55;
constexpr unsigned char FirmwareData = 0x41;
constexpr unsigned char Accepted = 1;
constexpr unsigned char Busy = 0xFF;
constexpr int FlagByte = 2;
constexpr int AppFindAttempts = 7;
constexpr int AppOpenAttempts = 7;
constexpr int BootFindAttempts = 7;
constexpr int BootOpenAttempts = 4;
constexpr int EnterRefused = 2027;

const char* messageOf(int code)
{
    static const QMap<int, const char*> messages {
        {1002, "getDeviceList error!"},
        {1003, "openDevice error!"},
        {2004, "Open Bolutek Device Fail!"},
        {2025, "Write Update Data Fail!"},
        {2026, "Get Update Return Data Fail!"},
        {2027, "Failed to enter update mode"},
        {2028, "Failed to read firmware file"},
    };
    return messages.value(code);
}

unsigned char* bytes(QByteArray& report)
{
    return reinterpret_cast<unsigned char*>(report.data());
}

} // namespace

FirmwareUpgradeForBolutek::FirmwareUpgradeForBolutek(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : FirmwareUpgrade(std::move(deviceInfo), std::move(connectType), parent)
    , lastReport(ReportLength, '\0')
{
}

FirmwareUpgradeForBolutek::~FirmwareUpgradeForBolutek()
{
    delete hid;
    delete updateHid;
}

bool FirmwareUpgradeForBolutek::initFirmwareUpgrade()
{
    return false;
}

void FirmwareUpgradeForBolutek::setUpdateDeviceIsHeadPhone(bool headset)
{
    isHeadphone = headset;
}

bool FirmwareUpgradeForBolutek::fileTransfer()
{
    return false;
}

// The steps and the poll run on this thread, in its event loop; the
// object itself stays with its creator.
void FirmwareUpgradeForBolutek::run()
{
    QObject context;
    QTimer poll;
    poll.setInterval(UpgradeTiming::current().bolutekPollMs);
    connect(&poll, &QTimer::timeout, &context, [this] { handleTimerOut(); });
    stepContext = &context;
    pollTimer = &poll;
    later(0, &FirmwareUpgradeForBolutek::doUpgradeStep);
    exec();
    poll.stop();
    pollTimer = nullptr;
    stepContext = nullptr;
    delete hid;
    delete updateHid;
    hid = updateHid = nullptr;
}

void FirmwareUpgradeForBolutek::later(int ms, Step step)
{
    // A coarse timer may end a pause before a step up to 5% early.
    QTimer::singleShot(ms, Qt::PreciseTimer, stepContext, [this, step] { (this->*step)(); });
}

bool FirmwareUpgradeForBolutek::alive() const
{
    return active && running;
}

bool FirmwareUpgradeForBolutek::findOne(UHid& transport, unsigned short usagePage, QVariantMap* entry)
{
    const QList<QVariant> found = transport.getDeviceList(quint16(vid), quint16(pid), int(usagePage), Usage, QString());
    if (found.size() != 1)
        return false;
    *entry = found.first().toMap();
    devicePath = entry->value(QStringLiteral("path")).toString();
    deviceSerial = entry->value(QStringLiteral("serial")).toString();
    return true;
}

// Both interfaces share the ids: each is opened by the path of its entry.
void FirmwareUpgradeForBolutek::doUpgradeStep()
{
    if (!alive())
        return finishUpgrade();
    if (!hid)
        hid = new UHid(nullptr, &appMutex, nullptr);
    QVariantMap entry;
    if (!findOne(*hid, AppUsagePage, &entry)) {
        // A device left in its boot loader by an earlier attempt goes on from there.
        if (findOne(*hid, BootUsagePage, &entry)) {
            qCInfo(lcDevice) << "Bolutek boot interface found without the application interface";
            return doNextStepAfterEnterUpdate();
        }
        if (++appFindRetries < AppFindAttempts)
            return later(UpgradeTiming::current().bolutekAppRetryMs, &FirmwareUpgradeForBolutek::doUpgradeStep);
        qCCritical(lcDevice) << "getDeviceList error ! Bolutek";
        return fail(1002);
    }
    appFindRetries = 0;
    if (!hid->openSingleDevice(devicePath)) {
        qCCritical(lcDevice) << "获取博陆科升级设备失败!";
        if (++appOpenRetries < AppOpenAttempts)
            return later(UpgradeTiming::current().bolutekAppRetryMs, &FirmwareUpgradeForBolutek::doUpgradeStep);
        return fail(2004);
    }
    // An exchange that failed is reported before the refusal it ends in.
    if (const int error = setDeviceEnterUpdate()) {
        if (error != EnterRefused)
            report(error);
        return fail(EnterRefused);
    }
    later(UpgradeTiming::current().bolutekEnterPauseMs, &FirmwareUpgradeForBolutek::doNextStepAfterEnterUpdate);
}

int FirmwareUpgradeForBolutek::setDeviceEnterUpdate()
{
    QByteArray report(ReportLength, '\0');
    report[0] = report[1] = char(EnterUpdate);
    report[2] = char(isHeadphone ? 1 : 0);
    {
        QMutexLocker locker(&appMutex);
        if (hid->writeDeviceData(bytes(report), ReportLength) < 0)
            return 2025;
    }
    msleep(unsigned(UpgradeTiming::current().bolutekReplyPauseMs));
    QByteArray reply(ReportLength, '\0');
    {
        QMutexLocker locker(&appMutex);
        if (hid->readDeviceData(bytes(reply), ReportLength) <= 0)
            return 2026;
    }
    lastReport = reply;
    return quint8(reply.at(FlagByte)) == Accepted ? 0 : EnterRefused;
}

void FirmwareUpgradeForBolutek::doNextStepAfterEnterUpdate()
{
    if (!alive())
        return finishUpgrade();
    if (!updateHid)
        updateHid = new UHid(nullptr, &bootMutex, nullptr);
    const Step again = &FirmwareUpgradeForBolutek::doNextStepAfterEnterUpdate;
    QVariantMap entry;
    if (!findOne(*updateHid, BootUsagePage, &entry)) {
        if (++bootFindRetries < BootFindAttempts)
            return later(UpgradeTiming::current().bolutekBootRetryMs, again);
        qCCritical(lcDevice) << "getDeviceList error ! Bolutek2";
        return fail(1002);
    }
    bootFindRetries = 0;
    qCInfo(lcDevice) << "打开BootLoader设备!";
    if (!updateHid->openSingleDevice(devicePath)) {
        if (++bootOpenRetries < BootOpenAttempts)
            return later(UpgradeTiming::current().bolutekBootOpenRetryMs, again);
        qCCritical(lcDevice) << "openDevice error !";
        return fail(1003);
    }
    bootOpenRetries = 0;
    if (!readFwFile(imagePaths.value(QStringLiteral("binPath"))))
        return fail(2028);
    pollTimer->start();
    startFwTransfer();
}

// An empty file would end as a success with nothing sent.
bool FirmwareUpgradeForBolutek::readFwFile(const QString& folder)
{
    return SingleImage::read(folder, {QStringLiteral("BIN")}, &firmwareImage) && !firmwareImage.isEmpty();
}

void FirmwareUpgradeForBolutek::startFwTransfer()
{
    fwOffset = 0;
    sendNextFwChunk();
}

void FirmwareUpgradeForBolutek::sendNextFwChunk()
{
    if (!alive())
        return finishUpgrade();
    const int size = firmwareImage.size();
    if (fwOffset >= size) {
        emit emitUpdateFinished();
        return finishUpgrade();
    }
    const UpgradeTiming timing = UpgradeTiming::current();
    if (deviceBusy)
        return later(timing.bolutekBusyRetryMs, &FirmwareUpgradeForBolutek::sendNextFwChunk);
    for (int sent = 0; sent < ChunksPerPass && !deviceBusy && fwOffset < size; ++sent) {
        const int n = std::min(ChunkLength, size - fwOffset);
        if (!sendDeviceDataNoResponce(char(FirmwareData) + firmwareImage.mid(fwOffset, n))) {
            qCCritical(lcDevice) << "Write failed at offset" << fwOffset;
            return fail(2025);
        }
        fwOffset += n;
        emit emitSendUpdateProgress(int(qint64(fwOffset) * 100 / size));
    }
    later(timing.bolutekPassMs, &FirmwareUpgradeForBolutek::sendNextFwChunk);
}

bool FirmwareUpgradeForBolutek::sendDeviceDataNoResponce(const QByteArray& data)
{
    QByteArray report = data.left(ReportLength);
    report.append(ReportLength - report.size(), '\0');
    QMutexLocker locker(&bootMutex);
    return updateHid->writeDeviceData(bytes(report), ReportLength) >= 0;
}

void FirmwareUpgradeForBolutek::handleTimerOut()
{
    QByteArray report(ReportLength, '\0');
    {
        QMutexLocker locker(&appMutex);
        if (!hid || hid->readDeviceDataFast(bytes(report), ReportLength) <= 0)
            return;
    }
    lastReport = report;
    deviceBusy = quint8(report.at(FlagByte)) == Busy;
}

// Once only: the interfaces close a little later, then the loop ends.
void FirmwareUpgradeForBolutek::finishUpgrade()
{
    if (!std::exchange(active, false))
        return;
    pollTimer->stop();
    QTimer::singleShot(UpgradeTiming::current().bolutekCloseDelayMs, Qt::PreciseTimer, stepContext, [this] {
        for (UHid* transport : {hid, updateHid}) {
            if (transport)
                transport->closeDevice();
        }
        exit(0);
    });
}

void FirmwareUpgradeForBolutek::report(int code)
{
    qCCritical(lcDevice) << "Bolutek upgrade:" << code << messageOf(code);
    emit updateError(code, QString::fromLatin1(messageOf(code)));
}

void FirmwareUpgradeForBolutek::fail(int code)
{
    report(code);
    finishUpgrade();
}
