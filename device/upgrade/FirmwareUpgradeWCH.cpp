#include "FirmwareUpgradeWCH.h"

#include "core/DeviceLog.h"
#include "core/ModelData.h"
#include "protocol/BaseProtocol.h"
#include "transport/UHid.h"
#include "upgrade/UpgradeTiming.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int ReportSize = 512;
constexpr int ChunkSize = 32;
constexpr int BootReportSize = 32;

enum Command : quint8 { Write = 0x80, Erase = 0x81, Verify = 0x82, End = 0x83, Finish = 0x84 };
// The length byte of erase, end and end of write.
constexpr quint8 ControlLength = 0x02;
constexpr quint8 WriteEndLength = 0x04;

// What asks the running device into its loader, by connection.
struct BootEntry
{
    const char* connection;
    const char* report;
};
constexpr BootEntry BootEntries[] = {{"wired", "06FFA8"}, {"wireless", "06B1"}};

// The running device's upgrade interface and the loader's interface.
constexpr int RunningUsagePage = 0xFF00;
constexpr unsigned short RunningUsage = 0x0E;
constexpr int LoaderUsagePage = 0xFF00;
constexpr unsigned short LoaderUsage = 0x01;
// WCH's own loader ids, taken only with the maker's manufacturer string.
constexpr unsigned short WchVid = 0x1A86;
constexpr unsigned short WchLoaderPid = 0xFE07;

constexpr int Looks = 8;
constexpr int LoaderLooks = 8;
constexpr int LoaderOpens = 5;

} // namespace

FirmwareUpgradeWCH::FirmwareUpgradeWCH(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : HidImageUpgrade(std::move(deviceInfo), std::move(connectType),
                      {2025, "Write Updata Data FAil!", 2026, "Get Updata Return Data FAil!"}, parent)
{
}

QByteArray FirmwareUpgradeWCH::command(quint8 command, quint8 length, quint16 offset, const QByteArray& data)
{
    QByteArray report(ReportSize, '\0');
    report[1] = char(command);
    report[2] = char(length);
    report[3] = char(offset & 0xFF);
    report[4] = char(offset >> 8);
    report.replace(5, data.size(), data);
    return report;
}

bool FirmwareUpgradeWCH::sendDeviceData(const QByteArray& command)
{
    return exchange(padded(command.left(ReportSize), ReportSize), ReportSize);
}

bool FirmwareUpgradeWCH::sendDeviceDataNoResponce(const QByteArray& command)
{
    return exchange(padded(command.left(ReportSize), ReportSize));
}

bool FirmwareUpgradeWCH::sendDeviceBootloaderDataNoResponce(const QByteArray& command)
{
    if (exchange(padded(command.left(BootReportSize), BootReportSize)))
        return true;
    qCCritical(lcDevice) << "In Bootloader FAil!";
    return false;
}

bool FirmwareUpgradeWCH::eraseDeviceFlash()
{
    return hasImage() && sendDeviceData(command(Erase, ControlLength, 0));
}

bool FirmwareUpgradeWCH::writeDeviceFlashData()
{
    return sendChunks(Write, 0);
}

bool FirmwareUpgradeWCH::checkDeviceFlashData()
{
    return sendChunks(Verify, 50);
}

bool FirmwareUpgradeWCH::endDeviceUpdate()
{
    if (!sendDeviceDataNoResponce(command(End, ControlLength, 0)))
        return false;
    emit emitSendUpdateProgress(100);
    return true;
}

bool FirmwareUpgradeWCH::endWriteDeviceFlashData(unsigned length)
{
    return sendDeviceData(command(Write, WriteEndLength, quint16(length)));
}

bool FirmwareUpgradeWCH::finishFirmwareUpdate()
{
    return sendDeviceDataNoResponce(command(Finish, 0x01, 0x0001));
}

// A report of zeros would reach the device as a command of its own, so a
// connection without a boot-loader command sends nothing.
bool FirmwareUpgradeWCH::setDeviceBootLoader()
{
    const QString connection = deviceInfo.value(QStringLiteral("ConnectType")).toString();
    const auto entry = std::find_if(std::begin(BootEntries), std::end(BootEntries),
                                    [&](const BootEntry& row) { return connection == QLatin1String(row.connection); });
    if (entry == std::end(BootEntries)) {
        qCCritical(lcDevice) << "No boot-loader command for the connection" << connection;
        return false;
    }
    return sendDeviceBootloaderDataNoResponce(QByteArray::fromHex(entry->report));
}

void FirmwareUpgradeWCH::run()
{
    if (readBinFile() && reachLoader() && pause(UpgradeTiming::current().wchOpenedPauseMs) && eraseDeviceFlash()
        && writeDeviceFlashData() && checkDeviceFlashData() && endDeviceUpdate()) {
        finish();
        return;
    }
    cleanDevice();
}

// An image too long for the offset field would be written over itself.
bool FirmwareUpgradeWCH::readBinFile()
{
    image = readImageFile({QStringLiteral("BIN")});
    if (image.size() > MaxImageSize) {
        qCInfo(lcDevice) << "Firmware image too long:" << image.size();
        image.clear();
    }
    return hasImage();
}

QList<QVariant> FirmwareUpgradeWCH::loaders()
{
    return transport()->getTwoDeviceList(quint16(vid), ModelData::wchBootLoaderPid(), WchVid, WchLoaderPid,
                                         LoaderUsagePage, LoaderUsage, QString());
}

bool FirmwareUpgradeWCH::reachLoader()
{
    for (int failedOpens = 0; running;) {
        const QVariantMap loader = locateLoader();
        if (loader.isEmpty())
            return false;
        deviceSerial = loader.value(QStringLiteral("serial")).toString();
        qCInfo(lcDevice) << "打开BootLoader设备!";
        devicePath = loader.value(QStringLiteral("path")).toString();
        if (transport()->openSingleDevice(devicePath))
            return true;
        qCInfo(lcDevice) << "打开BootLoader设备失败!";
        if (++failedOpens >= LoaderOpens) {
            qCInfo(lcDevice) << "openDevice error !";
            fail(1003, QStringLiteral("openDevice error!"));
            return false;
        }
        pause(UpgradeTiming::current().wchOpenRetryPauseMs);
    }
    return false;
}

// The running device is sent into its loader; without it, a loader that
// waits alone is the device left there by an upgrade that did not end.
QVariantMap FirmwareUpgradeWCH::locateLoader()
{
    QVariantMap waiting;
    const QVariantMap device = findOne(
        [&] {
            const QList<QVariant> found =
                transport()->getDeviceList(quint16(vid), quint16(pid), RunningUsagePage, RunningUsage, QString());
            const QList<QVariant> alone = found.isEmpty() ? loaders() : QList<QVariant>();
            if (alone.size() == 1)
                waiting = alone.first().toMap();
            return waiting.isEmpty() ? found : alone;
        },
        Looks, UpgradeTiming::current().wchLookPauseMs, "getDeviceList error ! WCH");
    if (device.isEmpty() || !waiting.isEmpty())
        return device;
    return sendToLoader(device);
}

QVariantMap FirmwareUpgradeWCH::sendToLoader(const QVariantMap& device)
{
    deviceSerial = device.value(QStringLiteral("serial")).toString();
    if (!open(device.value(QStringLiteral("path")).toString()))
        return QVariantMap();
    if (!protocol)
        protocol = new BaseProtocol(hid, deviceInfo, nullptr, nullptr, nullptr);
    protocol->inFirmwareUpgrade(0);
    hid->closeDevice();
    const UpgradeTiming timing = UpgradeTiming::current();
    if (!pause(timing.wchBootPauseMs))
        return QVariantMap();
    return findOne([this] { return loaders(); }, LoaderLooks, timing.wchLoaderLookPauseMs,
                   "getDeviceList error ! WCH2");
}

bool FirmwareUpgradeWCH::sendChunks(quint8 type, int progressOffset)
{
    return sendInChunks(ChunkSize, 0.5, progressOffset, [this, type](int offset, const QByteArray& chunk) {
        return sendDeviceData(command(type, quint8(chunk.size()), quint16(offset), chunk));
    });
}
