#include "FirmwareUpgradeCmedia.h"

#include "core/DeviceLog.h"
#include "core/ModelData.h"
#include "transport/UHid.h"
#include "upgrade/UpgradeTiming.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int PumpIntervalMs = 50;
constexpr int SmallestFile = 52;
constexpr int DigestPrefixLength = 4;
constexpr quint16 OtaUsagePage = 0xFFAB;
constexpr quint16 OtaUsage = 0;

const QString Success = QStringLiteral("1");
const QString Failure = QStringLiteral("0");

bool isWireless(const QString& connectType)
{
    return connectType == QLatin1String("wireless");
}

// The key of the map's entry for this connection: the wireless one
// ("WirelessPid") or the wired one ("Pid").
QString keyFor(const QString& connectType, const char* wired, const char* wireless)
{
    return QLatin1String(isWireless(connectType) ? wireless : wired);
}

bool succeeded(const QVariantMap& result)
{
    return result.value(QStringLiteral("code")).toString() == Success;
}

QString messageOf(const QVariantMap& result)
{
    return result.value(QStringLiteral("msg")).toString();
}

} // namespace

FirmwareUpgradeCmedia::FirmwareUpgradeCmedia(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : FirmwareUpgrade(deviceInfo, connectType, parent)
{
    setDeviceInfo(deviceInfo, connectType);
}

FirmwareUpgradeCmedia::~FirmwareUpgradeCmedia()
{
    disconnectDevice();
}

void FirmwareUpgradeCmedia::setDeviceInfo(const QVariantMap& map, const QString& connectType)
{
    mergedDeviceInfo = defaultDeviceInfo();
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        mergedDeviceInfo.insert(entry.key(), entry.value());
    mergedDeviceInfo.insert(QStringLiteral("ConnectType"), connectType);
    connectionType = connectType;
    deviceInfo = mergedDeviceInfo;
    vid = mergedDeviceInfo.value(QStringLiteral("Vid")).toInt();
    pid = mergedDeviceInfo.value(keyFor(connectType, "Pid", "WirelessPid")).toInt();
}

QVariantMap FirmwareUpgradeCmedia::defaultDeviceInfo()
{
    return {
        {QStringLiteral("Vid"), int(ModelData::VendorId)},
        {QStringLiteral("Pid"), 0},
        {QStringLiteral("WirelessPid"), int(ModelData::cmediaReceiverPid())},
        {QStringLiteral("Iface"), 3},
        {QStringLiteral("Usage"), int(OtaUsagePage)},
        {QStringLiteral("UsageReport"), int(OtaUsage)},
        {QStringLiteral("WirelessIface"), 3},
        {QStringLiteral("WirelessUsage"), int(OtaUsagePage)},
        {QStringLiteral("WirelessUsageReport"), int(OtaUsage)},
    };
}

QVariantMap FirmwareUpgradeCmedia::makeResult(const QString& code, const QString& msg, const QVariantMap& data)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("msg"), msg}, {QStringLiteral("data"), data}};
}

void FirmwareUpgradeCmedia::log(const QString& text) const
{
    qCDebug(lcDevice).noquote() << "[HS61 OTA]" << text;
}

void FirmwareUpgradeCmedia::fail(const QString& text)
{
    m_lastError = text;
}

// Connection.

// The interface of the OTA usage first, then the one the device information
// names, then any interface with its number.
QVariantList FirmwareUpgradeCmedia::findCandidateDevices()
{
    if (!hidDevice)
        hidDevice = std::make_unique<UHid>(nullptr, nullptr, nullptr);
    const auto number = [this](const char* wired, const char* wireless) {
        return mergedDeviceInfo.value(keyFor(connectionType, wired, wireless)).toInt();
    };
    const quint16 vendor = quint16(number("Vid", "Vid"));
    const quint16 product = quint16(number("Pid", "WirelessPid"));
    QVariantList found = hidDevice->getDeviceList(vendor, product, OtaUsagePage, OtaUsage, QString());
    if (found.isEmpty())
        found = hidDevice->getDeviceList(vendor, product, number("Usage", "WirelessUsage"),
                                         quint16(number("UsageReport", "WirelessUsageReport")), QString());
    if (found.isEmpty())
        found = hidDevice->getDeviceList(vendor, product, number("Iface", "WirelessIface"), QString());
    return found;
}

QVariantMap FirmwareUpgradeCmedia::findAndOpenDevice()
{
    const QVariantList candidates = findCandidateDevices();
    if (candidates.isEmpty())
        return makeResult(Failure, QStringLiteral("未找到 HS61 升级 HID 设备"));
    const QString path = candidates.first().toMap().value(QStringLiteral("path")).toString();
    if (path.isEmpty())
        return makeResult(Failure, QStringLiteral("设备路径为空"));
    if (!hidDevice->openSingleDevice(path))
        return makeResult(Failure, QStringLiteral("打开 HS61 HID 设备失败"));
    openedPath = path;
    connected = true;
    log(QStringLiteral("已连接升级设备: %1").arg(path));
    return makeResult(Success, QStringLiteral("连接设备成功"),
                      {{QStringLiteral("path"), path}, {QStringLiteral("count"), candidates.size()}});
}

QVariantMap FirmwareUpgradeCmedia::connectDevice()
{
    return findAndOpenDevice();
}

QVariantMap FirmwareUpgradeCmedia::disconnectDevice()
{
    if (hidDevice)
        hidDevice->closeDevice();
    connected = false;
    openedPath.clear();
    return makeResult(Success, QStringLiteral("设备已断开"));
}

bool FirmwareUpgradeCmedia::updateFirmware(unsigned short vendor, unsigned short product)
{
    const QString pidKey = keyFor(connectionType, "Pid", "WirelessPid");
    for (QVariantMap* map : {&mergedDeviceInfo, &deviceInfo}) {
        map->insert(pidKey, int(product));
        map->insert(QStringLiteral("Vid"), int(vendor));
    }
    vid = vendor;
    pid = product;
    return succeeded(findAndOpenDevice());
}

bool FirmwareUpgradeCmedia::updateFirmware(unsigned short vendor, unsigned short product, unsigned short secondPid)
{
    return updateFirmware(vendor, product) || updateFirmware(vendor, secondPid);
}

// The file.

QVariantMap FirmwareUpgradeCmedia::loadOtaFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return makeResult(Failure, QStringLiteral("读取 OTA 文件失败: %1").arg(file.errorString()));
    otaFile = file.readAll();
    if (otaFile.size() < SmallestFile) {
        // Nothing is left to send, so no file counts as loaded.
        otaFile.clear();
        fileLoaded = false;
        return makeResult(Failure, QStringLiteral("OTA 文件长度不足，无法提取 GUID"));
    }
    fileDigestPrefix = QCryptographicHash::hash(otaFile, QCryptographicHash::Md5).left(DigestPrefixLength);
    blockSize = 4096;
    packetSize = 240;
    sentOffset = 0;
    blockStart = 0;
    fileLoaded = true;
    guidEnabled = false;
    transferAllowed = false;
    const QString guid = bytesToHex(buildGuidEnablePayload());
    log(QStringLiteral("成功读取 OTA 文件: %1").arg(path));
    log(QStringLiteral("提取 GUID 数据: %1").arg(guid));
    return makeResult(Success, QStringLiteral("读取 OTA 文件成功"),
                      {{QStringLiteral("FilePath"), path},
                       {QStringLiteral("FileSize"), otaFile.size()},
                       {QStringLiteral("GuidPayload"), guid}});
}

bool FirmwareUpgradeCmedia::initFirmwareUpgrade()
{
    const QDir folder(imagePaths.value(QStringLiteral("binPath")));
    if (folder.path().isEmpty() || !folder.exists()) {
        fail(QStringLiteral("File directory does not exist."));
        return false;
    }
    QStringList images;
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (entry.suffix().toUpper() == QLatin1String("FOT"))
            images.append(entry.absoluteFilePath());
    }
    if (images.size() != 1) {
        fail(QStringLiteral("Invalid file."));
        return false;
    }
    const QVariantMap loaded = loadOtaFile(images.first());
    if (!succeeded(loaded)) {
        fail(messageOf(loaded));
        log(messageOf(loaded));
        return false;
    }
    return true;
}

// The upgrade.

void FirmwareUpgradeCmedia::resetUpgradeState()
{
    deviceVersion = -1;
    transferAllowed = false;
    watchSilence = false;
    paused = false;
    resending = false;
    guidEnabled = false;
    m_upgradeCompleted = false;
    m_lastError.clear();
    sentOffset = 0;
    blockStart = 0;
    sequence = 0;
    blockSequence = 0;
}

void FirmwareUpgradeCmedia::pauseAndTurnEvents(int ms)
{
    msleep(ulong(ms));
    QCoreApplication::processEvents();
}

bool FirmwareUpgradeCmedia::prepareForUpgrade()
{
    const UpgradeTiming timing = UpgradeTiming::current();
    if (!sendOtaIdentification())
        return false;
    pauseAndTurnEvents(timing.cmediaPauseMs);
    if (!getAllInfo())
        return false;
    pumpMessagesUntil([this] { return !m_lastError.isEmpty(); }, timing.cmediaInfoWaitMs, PumpIntervalMs);
    if (!sendGuidEnableCommand())
        return false;
    const bool answered = pumpMessagesUntil([this] { return guidEnabled || !m_lastError.isEmpty(); },
                                            timing.cmediaGuidWaitMs, PumpIntervalMs);
    if (!answered && m_lastError.isEmpty())
        fail(QStringLiteral("等待 GUID 使能返回超时"));
    return guidEnabled && m_lastError.isEmpty();
}

QVariantMap FirmwareUpgradeCmedia::startUpgrade()
{
    if (!fileLoaded)
        return makeResult(Failure, QStringLiteral("请先读取 OTA 文件"));
    if (!connected) {
        const QVariantMap opened = findAndOpenDevice();
        if (!succeeded(opened))
            return opened;
    }
    resetUpgradeState();
    if (!prepareForUpgrade())
        return makeResult(Failure, m_lastError.isEmpty() ? QStringLiteral("升级准备失败") : m_lastError);
    const UpgradeTiming timing = UpgradeTiming::current();
    pauseAndTurnEvents(timing.cmediaPauseMs);
    if (!sendOtaIdentification())
        return makeResult(Failure, m_lastError);
    initCommandState();
    watchSilence = true;
    m_upgradeCompleted = false;
    m_lastError.clear();
    log(QStringLiteral("开始 OTA 升级"));
    if (!getAllInfo())
        return makeResult(Failure, m_lastError);
    const bool ended = pumpMessagesUntil([this] { return m_upgradeCompleted || !m_lastError.isEmpty(); },
                                         timing.cmediaTransferMs, PumpIntervalMs);
    if (!ended)
        fail(QStringLiteral("OTA 升级超时"));
    if (!m_lastError.isEmpty())
        return makeResult(Failure, m_lastError);
    return makeResult(Success, QStringLiteral("OTA 升级完成"), {{QStringLiteral("Progress"), 100}});
}

// Without an open handle nothing can arrive, so the pump answers at once.
// A pass that read nothing returns early when the device is gone; it waits
// out its interval so a lost device does not spin the thread.
bool FirmwareUpgradeCmedia::pumpMessagesUntil(const std::function<bool()>& done, int timeoutMs, int intervalMs)
{
    if (!hidDevice || !connected)
        return done();
    const int silenceMs = UpgradeTiming::current().cmediaSilenceMs;
    QElapsedTimer whole;
    QElapsedTimer silence;
    whole.start();
    silence.start();
    for (;;) {
        const bool inTime = running && whole.elapsed() < timeoutMs;
        if (done())
            return true;
        if (!inTime)
            return false;
        QElapsedTimer pass;
        pass.start();
        const bool handled = readAndHandleOneReport(intervalMs);
        QCoreApplication::processEvents();
        if (handled) {
            silence.restart();
            continue;
        }
        if (watchSilence && silence.elapsed() > silenceMs) {
            fail(QStringLiteral("等待设备响应超时"));
            log(m_lastError);
            return false;
        }
        if (pass.elapsed() < intervalMs)
            msleep(ulong(intervalMs - pass.elapsed()));
    }
}

bool FirmwareUpgradeCmedia::fileTransfer()
{
    return succeeded(startUpgrade());
}

void FirmwareUpgradeCmedia::run()
{
    if (!fileLoaded && !initFirmwareUpgrade()) {
        emit updateError(1001, QStringLiteral("File error!"));
        return;
    }
    const QVariantMap result = startUpgrade();
    if (succeeded(result)) {
        emit emitSendUpdateProgress(100);
        emit emitUpdateFinished();
    } else {
        emit updateError(1301, messageOf(result));
    }
    disconnectDevice();
    hidDevice.reset();
}
