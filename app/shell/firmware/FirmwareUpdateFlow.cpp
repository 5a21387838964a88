#include "FirmwareUpdateFlow.h"

#include "FirmwareArchive.h"
#include "FirmwareUpdateLog.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "devices/DeviceHandler.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/Engine.h"
#include "shell/LanguageManager.h"
#include "shell/ModalDialogs.h"
#include "shell/SafeName.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QUrl>

using Version = FirmwareUpdatePage::Version;

// The local files and the current versions of one side of the update.
struct FirmwareSide
{
    const char* localFolder;
    const char* logFile;
    Version main;
    Version second;
    // Whether the flow compares only with versions the device gave.
    bool requireCurrent;
};

// One package of a version file and what the flow does with it.
struct FirmwarePackage
{
    const char* key;
    const char* versionKey;
    const char* urlKey;
    int downloadType;
    const char* failureLine;
    const char* successLine;
};

namespace {

constexpr FirmwareSide DeviceSide {"/fw", "firmware_update_log.json", Version::Firmware, Version::Transparent, true};
constexpr FirmwareSide DongleSide {"/Dongle", "dongle_update_log.json", Version::Dongle, Version::DongleTransparent,
                                   false};

// In download order.
constexpr FirmwarePackage Packages[] = {
    {"stack", "StackVersion", "StackURL", 2, "Stack extraction failed!", "Stack extraction successful!"},
    {"app", "FirmwareVersion", "FirmwareURL", 3, "APP extraction failed!", nullptr},
    {"transparent", "TransparentVersion", "TransparentURL", 4, "transparent extraction failed!",
     "transparent extraction successful!"},
};
const FirmwarePackage& StackPackage = Packages[0];
const FirmwarePackage& AppPackage = Packages[1];
const FirmwarePackage& TransparentPackage = Packages[2];

const QString MasterStep = QStringLiteral("mastercontrol");
const QString TransparentStep = QStringLiteral("transparentcontrol");
const QString VersionFile = QStringLiteral("version.json");
const QString Ble = QStringLiteral("ble");
const QString MasterFirstAbove = QStringLiteral("0.12");
const QString ReceiverFirstBelow = QStringLiteral("1.8");
constexpr int VersionFileDownload = 1;
constexpr int DeviceLog = 1;
constexpr int DongleLog = 2;
constexpr int NoLog = -1;
constexpr int ReminderChip = 6;
constexpr int MasterFirstChip = 6;
// Chips whose master controller is flashed through the transparent path.
constexpr int TransparentPathChips[] = {6, 11};
constexpr int TransparentPathIface = 2;
// Old device types of internet-bar devices that are never upgraded here.
constexpr int WiredOnlyOldTypes[] = {5, 6};

template<std::size_t N>
bool listed(const int (&values)[N], int value)
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

QString localPath(const char* relative)
{
    return ConfigEngine::localBasePath() + QLatin1String(relative);
}

// A package's file name from the version file: one plain name in the
// server folder, never an address of its own.
bool isPlainFileName(const QString& name)
{
    return isSafePathName(name) && !name.contains(QLatin1Char(':')) && !name.contains(QLatin1Char('\\'));
}

int partValue(const QStringList& parts, int i)
{
    return i < parts.size() ? parts.at(i).toInt() : 0;
}

} // namespace

FirmwareUpdateFlow::FirmwareUpdateFlow(FirmwareUpdatePage* page, BaseDevice* device, DeviceHandler* handler,
                                       LanguageManager* language, QObject* parent)
    : QObject(parent)
    , m_page(page)
    , m_device(device)
    , m_handler(handler)
    , m_language(language)
    , m_firmwareServer(FirmwareUpdateFilePath)
{
    m_stepTimer.setSingleShot(true);
    // A coarse timer may end a long pause up to 5% early.
    m_stepTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_stepTimer, &QTimer::timeout, this, [this] { startStep(m_pendingStep); });
    connect(&m_updateManager, &UpdateManager::downloadFinished, this, &FirmwareUpdateFlow::onDownloadComplete);
}

FirmwareUpdateFlow::~FirmwareUpdateFlow()
{
    disconnectDevice();
}

bool FirmwareUpdateFlow::compareVersion(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
        if (partValue(left, i) != partValue(right, i))
            return partValue(left, i) > partValue(right, i);
    }
    return false;
}

const FirmwareSide& FirmwareUpdateFlow::side() const
{
    return m_isDongleUpdate ? DongleSide : DeviceSide;
}

// ---- requests ----

void FirmwareUpdateFlow::getRemoteFWVersion()
{
    if (m_downloading) {
        qDebug() << "A firmware download is still running";
        return;
    }
    QString& transparent = m_page->storedVersion(Version::Transparent);
    transparent.remove(QLatin1Char('V'));
    if (m_page->chipType() == ReminderChip && compareVersion(ReceiverFirstBelow, transparent))
        ModalDialogs::instance()->information(
            tr("Important reminder: The receiver firmware needs to be upgraded first!"),
            tr("To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the "
               "receiver firmware to the latest version before proceeding with the mouse firmware upgrade."));
    requestVersionFile(false);
}

void FirmwareUpdateFlow::getRemoteDongleVersion()
{
    if (m_downloading) {
        qDebug() << "A firmware download is still running";
        return;
    }
    requestVersionFile(true);
}

void FirmwareUpdateFlow::requestVersionFile(bool dongle)
{
    const FirmwareSide& files = dongle ? DongleSide : DeviceSide;
    const QString folder = dongle ? m_page->dongleName() : m_page->deviceRealName();
    const QString path = localPath(files.localFolder) + QLatin1Char('/') + VersionFile;
    if (!dongle)
        qDebug().noquote() << "m_savePath: " + path;
    m_downloadType = VersionFileDownload;
    m_updateLogType = NoLog;
    m_isDongleUpdate = dongle;
    if (!fetch(folder, VersionFile, path, false))
        emit noFwVersionTip();
}

void FirmwareUpdateFlow::openFirmwareUpdateLogPopup()
{
    emit firmwareUpdateLogCleared();
    getRemoteFirmwareUpdateLog();
    emit firmwareUpdateLogPopupOpened();
}

void FirmwareUpdateFlow::openDongleUpdateLogPopup()
{
    emit dongleUpdateLogCleared();
    getRemoteDongleUpdateLog();
    emit dongleUpdateLogPopupOpened();
}

void FirmwareUpdateFlow::getRemoteFirmwareUpdateLog()
{
    requestLog(DeviceLog);
}

void FirmwareUpdateFlow::getRemoteDongleUpdateLog()
{
    requestLog(DongleLog);
}

void FirmwareUpdateFlow::requestLog(int logType)
{
    if (m_downloading)
        return;
    const FirmwareSide& files = logType == DongleLog ? DongleSide : DeviceSide;
    m_updateLogType = logType;
    fetch(logType == DongleLog ? m_page->dongleName() : m_page->deviceRealName(), QLatin1String(files.logFile),
          localPath(files.localFolder) + QLatin1Char('/') + QLatin1String(files.logFile), false);
}

void FirmwareUpdateFlow::noUpdatingPop()
{
    ModalDialogs::instance()->information(tr("prompt"),
                                          tr("Q41 and Q21 firmware updates are currently not supported on MAC"));
}

void FirmwareUpdateFlow::downloadFWUpgradeFile()
{
    if (m_downloading) {
        qDebug() << "A firmware download is still running";
        return;
    }
    for (const FirmwarePackage& package : Packages) {
        const QString key = QLatin1String(package.key);
        if (!m_downloadUrlMap.contains(key))
            continue;
        m_updateLogType = NoLog;
        m_downloadType = package.downloadType;
        // Each side's packages go to its own folder.
        const QString path = localPath(side().localFolder) + QLatin1Char('/') + key + QStringLiteral(".zip");
        const QString folder = m_isDongleUpdate ? m_page->dongleName() : m_page->deviceRealName();
        if (!fetch(folder, m_downloadUrlMap.value(key), path, true)) {
            abandon();
            emit updateError();
        }
        return;
    }
    // The page opened its progress dialog for an offer that is gone.
    qCritical() << "No firmware package left to download";
    emit updateError();
}

void FirmwareUpdateFlow::downloadDongleUpgradeFile()
{
    downloadFWUpgradeFile();
}

// ---- downloads ----

bool FirmwareUpdateFlow::fetch(const QString& serverFolder, const QString& fileName, const QString& localPath,
                               bool keepOld)
{
    m_savePath = localPath;
    QFile old(localPath);
    if (old.exists() && !old.remove() && !keepOld) {
        qCritical().noquote() << "Cannot remove" << localPath;
        return false;
    }
    QDir().mkpath(QFileInfo(localPath).absolutePath());
    // The folder comes from the device, the name from the server: each
    // stays one path segment of the address.
    if (!isSafePathName(serverFolder)) {
        qCritical().noquote() << "No firmware folder on the server for" << serverFolder;
        return false;
    }
    m_downloading = true;
    m_updateManager.downloadUpdate(address(serverFolder, fileName), localPath);
    return true;
}

QString FirmwareUpdateFlow::address(const QString& serverFolder, const QString& fileName) const
{
    return m_firmwareServer + QString::fromLatin1(QUrl::toPercentEncoding(serverFolder)) + QLatin1Char('/')
        + QString::fromLatin1(QUrl::toPercentEncoding(fileName)) + QStringLiteral("?key=")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

void FirmwareUpdateFlow::onDownloadComplete(bool ok)
{
    m_downloading = false;
    if (m_updateLogType == DeviceLog)
        onDownloadFirmwareUpdateLogFinished(ok);
    else if (m_updateLogType == DongleLog)
        onDownloadDongleUpdateLogFinished(ok);
    else if (m_isDongleUpdate)
        onDownloadDongleFinished(ok);
    else
        onDownloadFinished(ok);
}

void FirmwareUpdateFlow::onDownloadFinished(bool ok)
{
    if (ok && m_downloadType == VersionFileDownload) {
        evaluateVersionFile();
        return;
    }
    if (ok) {
        packageArrived();
        return;
    }
    if (m_downloadType == VersionFileDownload) {
        emit noFwVersionTip();
        return;
    }
    qCritical() << "download error downloadType: " << m_downloadType;
    abandon();
    emit updateError();
}

void FirmwareUpdateFlow::onDownloadDongleFinished(bool ok)
{
    onDownloadFinished(ok);
}

void FirmwareUpdateFlow::onDownloadFirmwareUpdateLogFinished(bool ok)
{
    for (const QString& text : logEntries(ok))
        emit firmwareUpdateLogAppended(text);
}

void FirmwareUpdateFlow::onDownloadDongleUpdateLogFinished(bool ok)
{
    for (const QString& text : logEntries(ok))
        emit dongleUpdateLogAppended(text);
}

QStringList FirmwareUpdateFlow::logEntries(bool ok) const
{
    QFile file(m_savePath);
    if (!ok || !file.open(QIODevice::ReadOnly))
        return {};
    return FirmwareUpdateLog::entries(file.readAll(), m_language ? m_language->optLanguageName() : QString());
}

// ---- the version file ----

void FirmwareUpdateFlow::evaluateVersionFile()
{
    const FirmwareSide& current = side();
    if (m_page->storedVersion(current.main).isEmpty()
        && (m_isDongleUpdate || m_page->storedVersion(current.second).isEmpty())) {
        if (!m_isDongleUpdate)
            qCritical() << "curFwVersion and curTransParentVersion is empty";
        emit noFwVersionTip();
        return;
    }
    // A new offer replaces whatever an earlier one left.
    m_downloadUrlMap.clear();
    m_upgradeSteps.clear();
    const QJsonArray elements =
        Engine::loadJsonConfig(m_savePath, nullptr).object().value(QStringLiteral("Device")).toArray();
    if (elements.isEmpty()) {
        qCritical().noquote() << "No firmware listed in" << m_savePath;
        emit noFwVersionTip();
        return;
    }
    bool tipGiven = false;
    for (const QJsonValue& value : elements) {
        const QJsonObject element = value.toObject();
        const QString softVersion = element.value(QStringLiteral("SoftVersion")).toString();
        if (element.contains(QStringLiteral("SoftVersion")) && !compareVersion(AppVersion, softVersion)) {
            // Not for this program.
        } else if (!collectPackages(element)) {
            m_downloadUrlMap.clear();
            m_upgradeSteps.clear();
            emit noFwVersionTip();
            return;
        }
        if (m_downloadUrlMap.isEmpty()) {
            m_downloadType = 0;
            if (!tipGiven)
                emit lastFwVersionTip();
            tipGiven = true;
            continue;
        }
        prepareUpgradeSteps();
        if (tipGiven)
            continue;
        if (!m_isDongleUpdate && (!m_page->isWired() || listed(WiredOnlyOldTypes, m_page->oldDeviceType()))) {
            emit needWiredTip();
            return;
        }
        if (!m_isDongleUpdate && m_page->connectType() == Ble) {
            emit needWiredTip();
            continue;
        }
        emit lowFwVersionTip();
        tipGiven = true;
    }
}

bool FirmwareUpdateFlow::collectPackages(const QJsonObject& element)
{
    const FirmwareSide& current = side();
    QString& main = m_page->storedVersion(current.main);
    QString& second = m_page->storedVersion(current.second);
    const auto has = [&element](const FirmwarePackage& package) {
        return element.contains(QLatin1String(package.versionKey));
    };
    const QString firmware = element.value(QLatin1String(AppPackage.versionKey)).toString();
    const bool mainKnown = !current.requireCurrent || !main.isEmpty();
    bool firmwareRead = false;
    if (has(AppPackage) && mainKnown) {
        firmwareRead = true;
        current.requireCurrent ? m_page->setLastFWVersion(firmware) : m_page->setLastDongleVersion(firmware);
        main.remove(QLatin1Char('V'));
        if (!offer(AppPackage, element, main))
            return false;
    }
    if (has(StackPackage) && mainKnown) {
        main.remove(QLatin1Char('V'));
        if (!offer(StackPackage, element, main))
            return false;
    }
    if (!has(TransparentPackage) || (current.requireCurrent && second.isEmpty()))
        return true;
    second.remove(QLatin1Char('V'));
    if (current.requireCurrent && second.isEmpty())
        return true;
    const QString last = (firmwareRead ? firmware : QString()) + QLatin1Char('-')
        + element.value(QLatin1String(TransparentPackage.versionKey)).toString();
    current.requireCurrent ? m_page->setLastFWVersion(last) : m_page->setLastDongleVersion(last);
    return offer(TransparentPackage, element, second);
}

bool FirmwareUpdateFlow::offer(const FirmwarePackage& package, const QJsonObject& element, const QString& current)
{
    if (!compareVersion(element.value(QLatin1String(package.versionKey)).toString(), current))
        return true;
    const QString fileName = element.value(QLatin1String(package.urlKey)).toString();
    if (!isPlainFileName(fileName)) {
        qCritical().noquote() << "Refused the firmware package name" << fileName;
        return false;
    }
    m_downloadUrlMap.insert(QLatin1String(package.key), fileName);
    return true;
}

void FirmwareUpdateFlow::prepareUpgradeSteps()
{
    m_upgradeDir = localPath(side().localFolder) + QStringLiteral("/firmwareUpgrade");
    if (m_downloadUrlMap.contains(QLatin1String(AppPackage.key))
        || m_downloadUrlMap.contains(QLatin1String(StackPackage.key))) {
        resetFolder(m_upgradeDir);
        m_upgradeSteps.insert(MasterStep, m_upgradeDir);
    }
    if (m_downloadUrlMap.contains(QLatin1String(TransparentPackage.key))) {
        resetFolder(m_upgradeDir);
        m_upgradeSteps.insert(TransparentStep, m_upgradeDir);
    }
    m_upgradeStepCount = m_upgradeSteps.size();
    m_upgradeStepIndex = 0;
}

void FirmwareUpdateFlow::resetFolder(const QString& folder) const
{
    QDir dir(folder);
    if (!dir.exists())
        dir.mkpath(folder);
    else if (!dir.removeRecursively())
        qCritical().noquote() << "Error deleting directory:" << folder;
}

// ---- packages ----

void FirmwareUpdateFlow::packageArrived()
{
    const FirmwarePackage* arrived = nullptr;
    for (const FirmwarePackage& package : Packages) {
        if (package.downloadType == m_downloadType)
            arrived = &package;
    }
    if (!arrived)
        return;
    const QString key = QLatin1String(arrived->key);
    if (QFile::exists(m_savePath)) {
        if (FirmwareArchive::extract(m_savePath, m_upgradeDir + QLatin1Char('/') + key).isEmpty()) {
            qCritical() << arrived->failureLine;
            abandon();
            emit updateError();
            return;
        }
        if (arrived->successLine && !(m_isDongleUpdate && arrived == &TransparentPackage))
            qDebug() << arrived->successLine;
    }
    m_downloadUrlMap.remove(key);
    if (m_downloadUrlMap.isEmpty())
        firmwareUpgrade();
    else
        downloadFWUpgradeFile();
}

// ---- upgrade steps ----

void FirmwareUpdateFlow::firmwareUpgrade()
{
    const bool masterFirst = m_page->chipType() == MasterFirstChip
        && (compareVersion(m_page->storedVersion(Version::Firmware), MasterFirstAbove)
            || compareVersion(m_page->storedVersion(Version::Dongle), MasterFirstAbove));
    const QString order[] = {masterFirst ? MasterStep : TransparentStep, masterFirst ? TransparentStep : MasterStep};
    for (const QString& step : order) {
        if (!m_upgradeSteps.contains(step))
            continue;
        ++m_upgradeStepIndex;
        m_upgradeSteps.remove(step);
        if (masterFirst && step == MasterStep) {
            startStep(step);
        } else {
            m_pendingStep = step;
            m_stepTimer.start(Timing::current().stepPauseMs);
        }
        return;
    }
}

void FirmwareUpdateFlow::startStep(const QString& step)
{
    if (m_upgradeDir.isEmpty() || !m_device) {
        qCritical() << "No device for the firmware upgrade";
        abandon();
        emit updateError();
        return;
    }
    setFinding(false);
    connectDevice();
    const QVariantMap result = step == MasterStep ? firmwareUpgradeForMasterMCU() : firmwareUpgradeForTransparent();
    if (result.value(QStringLiteral("code")).toInt() != 1) {
        qCritical().noquote() << "The firmware upgrade did not start:"
                              << result.value(QStringLiteral("msg")).toString();
        abandon();
        emit updateError();
    }
}

QVariantMap FirmwareUpdateFlow::firmwareUpgradeForMasterMCU()
{
    if (listed(TransparentPathChips, m_page->chipType()))
        return m_device->firmwareUpgradeForTransparent(m_upgradeDir, {{QStringLiteral("Iface"), TransparentPathIface}});
    return m_device->firmwareUpgrade(m_upgradeDir, -1, {});
}

QVariantMap FirmwareUpdateFlow::firmwareUpgradeForTransparent()
{
    const QString name = m_page->deviceName();
    const QStringList& tokens = ModelData::hidUpdateMethodMice();
    const bool hidMethod =
        std::any_of(tokens.begin(), tokens.end(), [&name](const QString& token) { return name.contains(token); })
        || compareVersion(m_page->storedVersion(Version::Firmware), MasterFirstAbove)
        || compareVersion(m_page->storedVersion(Version::Dongle), MasterFirstAbove);
    m_device->setNordicL15UpdateMethod(hidMethod);
    return m_device->firmwareUpgrade(m_upgradeDir, -1, {});
}

void FirmwareUpdateFlow::slotUpdateProgress(int progress)
{
    int overall = progress;
    if (m_upgradeStepCount >= 2 && m_upgradeStepIndex >= 1)
        overall = int((m_upgradeStepIndex - 1) * 100.0 / m_upgradeStepCount + double(progress) / m_upgradeStepCount);
    emit progressNum(overall);
}

void FirmwareUpdateFlow::slotUpdateDfuFinished()
{
    disconnectDevice();
    if (!m_upgradeSteps.isEmpty())
        firmwareUpgrade();
    else
        setFinding(true);
}

void FirmwareUpdateFlow::slotUpdateDfuError(int code, QString message)
{
    qCritical().noquote() << "Firmware upgrade failed:" << code << message;
    abandon();
    emit updateError();
}

void FirmwareUpdateFlow::abandon()
{
    m_stepTimer.stop();
    m_downloadUrlMap.clear();
    m_upgradeSteps.clear();
    m_downloadType = 0;
    disconnectDevice();
    setFinding(true);
}

// Only the flow's own connections: other listeners of the device keep theirs.
void FirmwareUpdateFlow::connectDevice()
{
    disconnectDevice();
    connect(m_device, &BaseDevice::emitSendUpdateProgress, this, &FirmwareUpdateFlow::slotUpdateProgress);
    connect(m_device, &BaseDevice::emitUpdateDfuFinished, this, &FirmwareUpdateFlow::slotUpdateDfuFinished,
            Qt::QueuedConnection);
    connect(m_device, &BaseDevice::updateError, this, &FirmwareUpdateFlow::slotUpdateDfuError, Qt::QueuedConnection);
}

void FirmwareUpdateFlow::disconnectDevice()
{
    if (m_device)
        disconnect(m_device, nullptr, this, nullptr);
}

void FirmwareUpdateFlow::setFinding(bool on)
{
    if (on == !m_discoveryPaused)
        return;
    m_discoveryPaused = !on;
    if (m_handler)
        m_handler->setIsFindingDevices(on);
}
