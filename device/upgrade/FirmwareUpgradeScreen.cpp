#include "FirmwareUpgradeScreen.h"

#include "transport/UHid.h"
#include "upgrade/Checksums.h"
#include "upgrade/UpgradeTiming.h"

namespace {

constexpr int ReportSize = 512;
constexpr int LengthAt = 4;
constexpr quint8 ImageData = 0x12;

constexpr int UsagePage = 0xFF00;
constexpr unsigned short Usage = 0x01;
constexpr int Looks = 8;

} // namespace

FirmwareUpgradeScreen::FirmwareUpgradeScreen(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : HidImageUpgrade(std::move(deviceInfo), std::move(connectType),
                      {149, "Write Screen Data Fail!", 150, "Read Screen Data Fail!"}, parent)
{
}

QByteArray FirmwareUpgradeScreen::record(const QByteArray& data)
{
    const int length = data.size() + 2;
    QByteArray report = QByteArray::fromHex("0055103A");
    report.append(char(length & 0xFF));
    report.append(char(length >> 8));
    report.append(char(ImageData));
    report.append(data);
    report.append(char(Checksums::sum8(report, LengthAt, report.size())));
    report.append("\r\n");
    return padded(report, ReportSize);
}

void FirmwareUpgradeScreen::run()
{
    image = readImageFile({QStringLiteral("BIN")});
    if (!hasImage()) {
        cleanDevice();
        return;
    }
    const UpgradeTiming timing = UpgradeTiming::current();
    const QVariantMap entry =
        findOne([this] { return transport()->getDeviceList(quint16(vid), quint16(pid), UsagePage, Usage, QString()); },
                Looks, timing.screenLookPauseMs, "getDeviceList error ! WCH");
    deviceSerial = entry.value(QStringLiteral("serial")).toString();
    if (!entry.isEmpty() && open(entry.value(QStringLiteral("path")).toString()) && pause(timing.screenOpenedPauseMs)
        && sendBinFileData()) {
        finish();
        return;
    }
    cleanDevice();
}

bool FirmwareUpgradeScreen::sendBinFileData()
{
    return sendInChunks(RecordSize, 1.0, 0,
                        [this](int, const QByteArray& data) { return exchange(record(data), ReportSize); });
}
