#include "FirmwareVersionCheck.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "dataengine/ReadDataHandler.h"
#include "dataengine/ReaderResults.h"
#include "devices/DeviceInfo.h"
#include "devices/ReceiverFolders.h"
#include "shell/AssignIfChanged.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/SafeName.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <iterator>

using namespace ReaderResults;

namespace {

constexpr int KeyboardType = 0;
constexpr int MouseType = 1;
// Stations with a screen: their own firmware counts as the receiver's.
constexpr int ScreenStationTypes[] = {5, 6};
// Chips of devices that are never forced to upgrade.
constexpr int NeverForcedChips[] = {6, 11};
constexpr int LegacyTelinkReceiverChip = 2;

template<typename List>
bool contains(const List& list, int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

bool isScreenStation(int deviceType)
{
    return contains(ScreenStationTypes, deviceType);
}

// Versions are written with or without a leading "V"; both compare alike.
QString withoutV(const QString& version)
{
    return QString(version).remove(QLatin1Char('V'));
}

// What the download left in the file; nothing when it cannot be read.
QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Nothing but zeros and dots: the device reports no real version.
bool isZeroVersion(const QString& version)
{
    static const QRegularExpression zeros(QStringLiteral("^[0.V]+$"));
    return zeros.match(version).hasMatch();
}

// Compares two runs of digits as numbers of any length.
int compareNumbers(QString a, QString b)
{
    while (a.size() > 1 && a.startsWith(QLatin1Char('0')))
        a.remove(0, 1);
    while (b.size() > 1 && b.startsWith(QLatin1Char('0')))
        b.remove(0, 1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

const QString WirelessConnection = QStringLiteral("wireless");
const QString WiredConnection = QStringLiteral("wired");
const QString InternetBarSeries = QStringLiteral("Cybercafe");
const QString LegacyTelinkVersion = QStringLiteral("V0.0.4");
const QString VersionFileName = QStringLiteral("version.json");

// What the direct version reads log.
struct ReadTexts
{
    const char* deviceFailed;
    const char* deviceRead;
    const char* receiverFailed;
    const char* receiverRead;
};
constexpr ReadTexts CheckReadTexts {"checkUpdate getFwVersion error",
                                    " checkUpdate getFwVersion success: ", "checkUpdate getDgFWVersion error",
                                    " checkUpdate getDgFWVersion success: "};
constexpr ReadTexts RetryReadTexts {"getFwVersion error", "getFwVersion success :", "getDgFWVersion error",
                                    "getDgFWVersion success :"};

} // namespace

const QString FirmwareVersionCheck::ForcedUpgradeBelow = QStringLiteral("0.35");

// One walk over the "Device" entries of a version file, against the device's
// own versions or against the receiver's.
struct FirmwareVersionCheck::FileVerdict
{
    enum class End { AllEntries, Stopped, DeviceChanged };

    FirmwareVersionCheck& check;
    bool forReceiver;

    End walk(const QJsonArray& entries)
    {
        for (const QJsonValue& value : entries) {
            const QJsonObject entry = value.toObject();
            if (!entry.contains(QLatin1String("FirmwareVersion"))
                && !entry.contains(QLatin1String("TransparentVersion"))
                && !entry.contains(QLatin1String("ScreenVersion")))
                continue;
            if (!offered(entry))
                return End::Stopped;
            stripCurrentVersions();
            if (isZeroVersion(forReceiver ? check.m_versions.receiver : check.m_versions.device))
                continue;
            if (!isNewer(entry)) {
                forReceiver ? check.setDongleUpdated(false) : check.setFirmwareUpdated(false);
                continue;
            }
            if (!stillSameTarget())
                return forReceiver ? End::Stopped : End::DeviceChanged;
            if (forReceiver || isScreenStation(check.m_deviceType))
                check.setDongleUpdated(true);
            else
                check.setFirmwareUpdated(true);
        }
        return End::AllEntries;
    }

    // An entry for a newer program, or one not pushed, ends the walk.
    bool offered(const QJsonObject& entry) const
    {
        const QString softVersion = QStringLiteral("SoftVersion");
        if (entry.contains(softVersion) && !compareVersions(AppVersion, entry.value(softVersion).toString()))
            return false;
        const QString isPush = QStringLiteral("IsPush");
        if (entry.contains(isPush) && entry.value(isPush).toString() != QLatin1String("1")) {
            if (forReceiver)
                qInfo() << "onDownloadRemoteDongleVersionFinished" << __LINE__;
            return false;
        }
        return true;
    }

    void stripCurrentVersions()
    {
        Versions& v = check.m_versions;
        QString* const current[] = {forReceiver ? &v.receiver : &v.device,
                                    forReceiver ? &v.receiverSecond : &v.deviceSecond, &v.screen};
        for (QString* version : current)
            version->remove(QLatin1Char('V'));
    }

    bool isNewer(const QJsonObject& entry) const
    {
        const auto served = [&entry](const char* key) { return withoutV(entry.value(QLatin1String(key)).toString()); };
        const Versions& v = check.m_versions;
        const bool screenCounts = forReceiver || v.hasScreen;
        return compareVersions(served("FirmwareVersion"), forReceiver ? v.receiver : v.device)
            || compareVersions(served("TransparentVersion"), forReceiver ? v.receiverSecond : v.deviceSecond)
            || (screenCounts && compareVersions(served("ScreenVersion"), v.screen));
    }

    // The file still belongs to what is selected now.
    bool stillSameTarget() const
    {
        return forReceiver ? check.m_receiverFolderAtDownload == check.m_receiverFolder
                           : check.m_deviceNameAtDownload == check.m_deviceName;
    }
};

FirmwareVersionCheck::FirmwareVersionCheck(ReadDataHandler* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_productSeries(ProductSeries)
    , m_firmwareServer(FirmwareUpdateFilePath)
{
    if (m_engine) {
        connect(m_engine, &ReadDataHandler::emitFwVersionChanged, this, &FirmwareVersionCheck::onGetFwVersion);
        connect(this, &FirmwareVersionCheck::emitGetFwVersion, m_engine, &ReadDataHandler::setReadTypeToFwVersion);
    }
}

void FirmwareVersionCheck::checkForUpdate(BaseDevice* device, const QString& deviceName, int deviceType,
                                          DeviceInfo* record)
{
    abandonCheck();
    m_device = device;
    m_deviceName = deviceName;
    setDeviceType(deviceType);
    if (ModelData::settingsOnlyStations().contains(deviceName) || !m_device)
        return;

    const QVariantMap info = deviceInfo();
    setConnectType(info.value(QStringLiteral("ConnectType")).toString());
    setChipType(info.value(QStringLiteral("ChipType")).toInt());
    m_oldDeviceType = info.value(QStringLiteral("OldDeviceType")).toInt();
    m_oldName = info.value(QStringLiteral("OldName")).toString();
    // A chip without a receiver line clears the folder of an earlier check,
    // whose version file would otherwise be judged against this receiver.
    m_receiverFolder =
        ReceiverFolders::forChip(ReceiverFolders::Lookup::ByWirelessChip,
                                 info.value(QStringLiteral("WirelessChipType")).toInt(), m_deviceType, m_deviceName);

    if (m_engine)
        m_engine->setDevice(m_device);
    if (record)
        record->gateOnOpen(m_steps);
    m_steps.add(Timing::current().engineSettleMs, [this] { askForVersions(); });
    m_steps.start();
}

void FirmwareVersionCheck::askForVersions()
{
    if (readsDirectly())
        m_steps.add(Timing::current().directReadMs, [this] { readVersionsDirectly(); });
    else
        emit emitGetFwVersion();
}

void FirmwareVersionCheck::abandonCheck()
{
    m_steps.clear();
    ++m_checkNumber;
    m_retrying = false;
    setFirmwareUpdated(false);
    setDongleUpdated(false);
    setIsForceUpgrade(false);
    setIsDeviceResponsive(false);
    m_updateManager.disconnect(this);
}

void FirmwareVersionCheck::setDevice(BaseDevice* device)
{
    if (device == m_device)
        return;
    abandonCheck();
    resetDeviceFWVersion();
    m_device = device;
}

bool FirmwareVersionCheck::readsDirectly() const
{
    const QVariantMap info = deviceInfo();
    return m_productSeries == InternetBarSeries && m_deviceType == MouseType
        && info.value(QStringLiteral("ConnectType")).toString() == WiredConnection
        && !info.value(QStringLiteral("DeviceRealName")).toString().contains(ModelData::asyncReadFragment());
}

void FirmwareVersionCheck::readVersionsDirectly()
{
    if (!m_device) {
        setIsDeviceResponsive(false);
        return;
    }
    askVersions(false, [this](const std::optional<QVariantMap>& versions) {
        if (!versions) {
            setIsDeviceResponsive(false);
            return;
        }
        setIsDeviceResponsive(true);
        onGetFwVersion(*versions);
        m_storedVersionMap = *versions;
        setDeviceType(deviceInfo().value(QStringLiteral("DeviceType")).toInt());
        requiresForcedUpgrade();
    });
}

// The reads run where the device's requests run; an answer for a check that
// was abandoned meanwhile is not taken.
void FirmwareVersionCheck::askVersions(bool forRetry, std::function<void(const std::optional<QVariantMap>&)> take)
{
    m_device->askRequest(
        this, [forRetry](BaseDevice& device) { return readVersions(device, forRetry); },
        [this, take = std::move(take), check = m_checkNumber](const std::optional<QVariantMap>& versions) {
            if (check == m_checkNumber)
                take(versions);
        },
        RequestEffect::readDevice());
}

std::optional<QVariantMap> FirmwareVersionCheck::readVersions(BaseDevice& device, bool forRetry)
{
    const ReadTexts& texts = forRetry ? RetryReadTexts : CheckReadTexts;
    QVariantMap versions;
    const QVariantMap own = device.getFWVersion();
    if (!succeeded(own)) {
        qCritical() << texts.deviceFailed;
        return std::nullopt;
    }
    putStrings(versions, dataOf(own), {DeviceVersion, DeviceSecondVersion, DeviceChipId});
    qInfo().noquote() << texts.deviceRead << versions.value(QLatin1String(DeviceVersion.to)).toString();

    if (device.getDeviceInfo().value(QStringLiteral("ConnectType")).toString() != WirelessConnection)
        return versions;
    const QVariantMap receiver = device.getDgFWVersion();
    if (!succeeded(receiver)) {
        qCritical() << texts.receiverFailed;
        return std::nullopt;
    }
    putStrings(versions, dataOf(receiver), {ReceiverVersion, ReceiverSecondVersion, ReceiverChipId});
    qInfo().noquote() << texts.receiverRead << versions.value(QLatin1String(ReceiverVersion.to)).toString();
    return versions;
}

void FirmwareVersionCheck::onGetFwVersion(QVariantMap retMap)
{
    takeVersions(retMap);
    m_versions.screen = retMap.value(QStringLiteral("curScreenVersion")).toString();
    m_versions.hasScreen = retMap.value(QStringLiteral("isHaveScreen")).toBool();
    if (!m_device)
        return;

    const int wirelessChipType = deviceInfo().value(QStringLiteral("WirelessChipType")).toInt();
    applyNordicReceiverRule(wirelessChipType);
    if (wirelessChipType == LegacyTelinkReceiverChip && m_versions.device == LegacyTelinkVersion
        && m_deviceName == ModelData::legacyTelinkModel())
        m_receiverFolder = ModelData::legacyTelinkReceiverFolder();
    if (isScreenStation(m_oldDeviceType))
        m_receiverFolder = m_oldName;

    connect(&m_updateManager, &UpdateManager::downloadFinished, this,
            &FirmwareVersionCheck::onDownloadRemoteFwVersionFinished, Qt::UniqueConnection);
    getRemoteFwVersion();
}

void FirmwareVersionCheck::takeVersions(const QVariantMap& versions)
{
    const auto text = [&versions](const char* key) { return versions.value(QLatin1String(key)).toString(); };
    m_versions.device = text(DeviceVersion.to);
    m_versions.deviceSecond = text(DeviceSecondVersion.to);
    m_versions.receiver = text(ReceiverVersion.to);
    m_versions.receiverSecond = text(ReceiverSecondVersion.to);
    m_versions.receiverChipId = text(ReceiverChipId.to);
}

void FirmwareVersionCheck::applyNordicReceiverRule(int wirelessChipType)
{
    if (!ReceiverFolders::namedByChipId(wirelessChipType))
        return;
    // A version map without the receiver's part keeps the chip's folder.
    const QString folder =
        m_versions.receiverChipId.isEmpty() ? QString() : ReceiverFolders::forNordicChipId(m_versions.receiverChipId);
    if (!folder.isNull())
        m_receiverFolder = folder;
    if (m_deviceName.contains(ModelData::ownReceiverTestModel()))
        m_receiverFolder = ModelData::ownReceiverFolder();
}

void FirmwareVersionCheck::getRemoteFwVersion()
{
    const QVariantMap info = deviceInfo();
    m_deviceNameAtDownload = info.value(QStringLiteral("DeviceName")).toString();
    m_downloadKind = DownloadKind::Device;
    if (!startDownload(info.value(QStringLiteral("DeviceRealName")).toString(), QStringLiteral("fw")))
        m_downloadKind = DownloadKind::None;
}

void FirmwareVersionCheck::getRemoteDongleVersion()
{
    m_receiverFolderAtDownload = m_receiverFolder;
    m_downloadKind = DownloadKind::Receiver;
    if (!startDownload(m_receiverFolder, QStringLiteral("Dongle")))
        m_downloadKind = DownloadKind::None;
}

bool FirmwareVersionCheck::startDownload(const QString& serverFolder, const QString& localFolder)
{
    m_localVersionFile =
        ConfigEngine::localBasePath() + QLatin1Char('/') + localFolder + QLatin1Char('/') + VersionFileName;
    QFile oldFile(m_localVersionFile);
    if (oldFile.exists() && !oldFile.remove()) {
        qCritical().noquote() << "Failed to remove" + m_localVersionFile;
        return false;
    }
    QDir().mkpath(QFileInfo(m_localVersionFile).absolutePath());
    // The folder comes from the device or the receiver and becomes part of
    // the address: it must stay one path segment.
    if (!isSafePathName(serverFolder)) {
        qCritical().noquote() << "No version file for the firmware folder" << serverFolder;
        return false;
    }
    const QString url = m_firmwareServer + QString::fromLatin1(QUrl::toPercentEncoding(serverFolder)) + QLatin1Char('/')
        + VersionFileName + QStringLiteral("?key=")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    m_updateManager.downloadUpdate(url, m_localVersionFile);
    return true;
}

void FirmwareVersionCheck::onDownloadRemoteFwVersionFinished(bool state)
{
    if (m_downloadKind != DownloadKind::Device)
        return;
    if (state && !m_versions.device.isEmpty() && !judgeVersionFile(fileContents(m_localVersionFile), false))
        return;
    receiverStep();
}

void FirmwareVersionCheck::receiverStep()
{
    if (m_connectType != WirelessConnection && !isScreenStation(m_oldDeviceType))
        return;
    if (m_receiverFolder.isEmpty())
        return;
    connect(&m_updateManager, &UpdateManager::downloadFinished, this,
            &FirmwareVersionCheck::onDownloadRemoteDongleVersionFinished, Qt::UniqueConnection);
    getRemoteDongleVersion();
}

void FirmwareVersionCheck::onDownloadRemoteDongleVersionFinished(bool state)
{
    if (m_downloadKind != DownloadKind::Receiver || !state || m_versions.receiver.isEmpty())
        return;
    judgeVersionFile(fileContents(m_localVersionFile), true);
}

bool FirmwareVersionCheck::judgeVersionFile(const QByteArray& file, bool forReceiver)
{
    const QJsonArray entries = QJsonDocument::fromJson(file).object().value(QStringLiteral("Device")).toArray();
    return FileVerdict {*this, forReceiver}.walk(entries) != FileVerdict::End::DeviceChanged;
}

void FirmwareVersionCheck::requiresForcedUpgrade()
{
    if (contains(NeverForcedChips, m_chipType) || m_deviceType == KeyboardType) {
        qInfo() << "m_chipType: " << m_chipType << " m_deviceType: " << m_deviceType;
        setIsForceUpgrade(false);
        qInfo() << "requiresForceUpgrade error";
        return;
    }
    if (m_versions.device.isEmpty())
        return;
    m_versions.device.remove(QLatin1Char('V'));
    qInfo().noquote() << "requiresForcedUpgrade fwVersion: " << m_versions.device;
    setIsForceUpgrade(compareVersions(ForcedUpgradeBelow, m_versions.device));
}

bool FirmwareVersionCheck::retryGetDeviceVersion()
{
    if (m_isDeviceResponsive)
        return true;
    if (!m_device) {
        qCritical() << "retry error device empty";
        emit communicationFailure();
        return false;
    }
    if (m_retrying)
        return false;
    m_retrying = true;
    askVersions(true, [this](const std::optional<QVariantMap>& versions) {
        m_retrying = false;
        takeRetriedVersions(versions);
    });
    return false;
}

void FirmwareVersionCheck::takeRetriedVersions(const std::optional<QVariantMap>& versions)
{
    if (!versions) {
        emit communicationFailure();
        return;
    }
    takeVersions(*versions);
    applyNordicReceiverRule(deviceInfo().value(QStringLiteral("WirelessChipType")).toInt());

    setIsDeviceResponsive(true);
    requiresForcedUpgrade();
    const auto yesNo = [](bool value) { return value ? "true" : "false"; };
    qInfo() << "m_isForceUpgrede: " << yesNo(m_isForceUpgrade);
    qInfo() << "m_isDeviceResponsive: " << yesNo(m_isDeviceResponsive);
    qInfo().noquote() << "retryGetDeviceVersion: " << m_versions.device;
    if (m_isForceUpgrade) {
        qInfo() << "fwmap: " << *versions;
        m_storedVersionMap = *versions;
        emit forcedUpgradeVersions(*versions);
    }
    emit deviceVersionRetried();
}

void FirmwareVersionCheck::resetDeviceFWVersion()
{
    m_versions.device.clear();
    m_versions.deviceSecond.clear();
    m_versions.receiver.clear();
    m_versions.receiverSecond.clear();
    setIsForceUpgrade(false);
    setIsDeviceResponsive(false);
}

bool FirmwareVersionCheck::compareVersions(const QString& a, const QString& b)
{
    static const QRegularExpression dotted(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    if (!dotted.match(a).hasMatch() || !dotted.match(b).hasMatch())
        return false;
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
        const int order = compareNumbers(left.value(i, QStringLiteral("0")), right.value(i, QStringLiteral("0")));
        if (order != 0)
            return order > 0;
    }
    return false;
}

void FirmwareVersionCheck::setProductSeries(const QString& productSeries)
{
    m_productSeries = productSeries;
}

void FirmwareVersionCheck::setFirmwareServer(const QString& baseUrl)
{
    m_firmwareServer = baseUrl;
}

void FirmwareVersionCheck::setFirmwareUpdated(bool updated)
{
    if (assignIfChanged(m_firmwareUpdated, updated))
        emit firmwareUpdatedChanged();
}

void FirmwareVersionCheck::setDongleUpdated(bool updated)
{
    if (assignIfChanged(m_dongleUpdated, updated))
        emit dongleUpdatedChanged();
}

void FirmwareVersionCheck::setIsForceUpgrade(const bool& force)
{
    if (assignIfChanged(m_isForceUpgrade, force))
        emit isForceUpgradeChanged();
}

void FirmwareVersionCheck::setIsDeviceResponsive(const bool& responsive)
{
    if (assignIfChanged(m_isDeviceResponsive, responsive))
        emit isDeviceResponsiveChanged();
}

void FirmwareVersionCheck::setDeviceType(int type)
{
    if (assignIfChanged(m_deviceType, type))
        emit deviceTypeChanged();
}

void FirmwareVersionCheck::setChipType(int type)
{
    if (assignIfChanged(m_chipType, type))
        emit chipTypeChanged();
}

void FirmwareVersionCheck::setConnectType(const QString& type)
{
    if (assignIfChanged(m_connectType, type))
        emit connectTypeChanged();
}

BaseDevice* FirmwareVersionCheck::device() const
{
    return m_device;
}

QVariantMap FirmwareVersionCheck::deviceInfo() const
{
    return m_device ? m_device->getDeviceInfo() : QVariantMap();
}
