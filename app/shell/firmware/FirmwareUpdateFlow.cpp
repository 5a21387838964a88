#include "FirmwareUpdateFlow.h"

#include "FirmwareArchive.h"
#include "FirmwareUpdateLog.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "dataengine/DeviceTakeOver.h"
#include "devices/DeviceHandler.h"
#include "devices/FirmwareVersionCheck.h"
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

#include <utility>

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

// Where a package's unpacking logs its success line.
enum class LoggedOn { Never, DeviceSide, BothSides };

// One package of a version file and what the flow does with it.
struct FirmwarePackage
{
    const char* key;
    const char* versionKey;
    const char* urlKey;
    int downloadType;
    const char* failureLine;
    const char* successLine;
    // On the mice's pages and on the keyboards'.
    LoggedOn mouseSuccess;
    LoggedOn keyboardSuccess;
};

namespace {

constexpr FirmwareSide DeviceSide {"/fw", "firmware_update_log.json", Version::Firmware, Version::Transparent, true};
constexpr FirmwareSide DongleSide {"/Dongle", "dongle_update_log.json", Version::Dongle, Version::DongleTransparent,
                                   false};

// In download order.
constexpr FirmwarePackage Packages[] = {
    {"stack", "StackVersion", "StackURL", 2, "Stack extraction failed!", "Stack extraction successful!",
     LoggedOn::BothSides, LoggedOn::BothSides},
    {"app", "FirmwareVersion", "FirmwareURL", 3, "APP extraction failed!", "APP extraction successful!",
     LoggedOn::Never, LoggedOn::DeviceSide},
    {"transparent", "TransparentVersion", "TransparentURL", 4, "transparent extraction failed!",
     "transparent extraction successful!", LoggedOn::DeviceSide, LoggedOn::BothSides},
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
constexpr int ReminderChip = 6;
constexpr int MasterFirstChip = 6;
// Chips whose master controller is flashed through the transparent path.
constexpr int TransparentPathChips[] = {6, 11};
constexpr int TransparentPathIface = 2;
constexpr int TransparentPathUpgrader = 14;
const QString LightControlVersion = QStringLiteral("lightControlVersion");
const QString LightControlUrl = QStringLiteral("lightControlURL");

// How a light controller of a chip is flashed: whether it enters its loader
// first, the pause before the upgrade, and the upgrader's chip type.
struct LightStepRule
{
    int chip;
    bool entersLoader;
    int FirmwareUpdateFlow::Timing::*pause;
    int upgrader;
};

constexpr LightStepRule LightStepRules[] = {
    {0, true, &FirmwareUpdateFlow::Timing::lightLoaderPauseMs, 2},
    {6, false, &FirmwareUpdateFlow::Timing::stepPauseMs, 11},
    {8, false, &FirmwareUpdateFlow::Timing::stepPauseMs, 11},
    {11, false, &FirmwareUpdateFlow::Timing::stepPauseMs, 11},
};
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

QString withoutLeadingV(const QString& version)
{
    return version.startsWith(QLatin1Char('V')) ? version.mid(1) : version;
}

} // namespace

FirmwareUpdateFlow::FirmwareUpdateFlow(FirmwareUpdatePage* page, BaseDevice* device, DeviceHandler* handler,
                                       LanguageManager* language, QObject* parent)
    : FirmwareUpdateFlow(page, device, handler, language, Options(), parent)
{
}

FirmwareUpdateFlow::FirmwareUpdateFlow(FirmwareUpdatePage* page, BaseDevice* device, DeviceHandler* handler,
                                       LanguageManager* language, const Options& options, QObject* parent)
    : QObject(parent)
    , m_page(page)
    , m_options(options)
    , m_device(device)
    , m_handler(handler)
    , m_language(language)
    , m_firmwareServer(FirmwareUpdateFilePath)
{
    m_stepTimer.setSingleShot(true);
    // A coarse timer may end a long pause up to 5% early.
    m_stepTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_stepTimer, &QTimer::timeout, this, [this] { m_pendingStep(); });
    connect(&m_updateManager, &UpdateManager::downloadFinished, this, &FirmwareUpdateFlow::onDownloadComplete);
}

// The page may close during a step: the device is handed back and discovery
// goes on, as at any end.
FirmwareUpdateFlow::~FirmwareUpdateFlow()
{
    disconnectDevice();
    finish();
}

bool FirmwareUpdateFlow::compareVersion(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
        if (partValue(left, i) != partValue(right, i))
            return partValue(left, i) > partValue(right, i);
    }
    return false;
}

bool FirmwareUpdateFlow::isNewerVersion(const QString& a, const QString& b)
{
    return FirmwareVersionCheck::compareVersions(withoutLeadingV(a), withoutLeadingV(b));
}

QString FirmwareUpdateFlow::toVersionFormat(quint16 version)
{
    return QString::number(version >> 8, 16) + QLatin1Char('.') + QString::number(version & 0xFF, 16);
}

int FirmwareUpdateFlow::lightControllerValue(const QString& version)
{
    bool ok = false;
    const uint number = version.toUInt(&ok);
    if (ok)
        return number <= 0xFFFF ? int(number) : -1;
    const QStringList parts = withoutLeadingV(version).split(QLatin1Char('.'));
    if (parts.size() != 2)
        return -1;
    bool majorOk = false;
    bool minorOk = false;
    const uint major = parts.at(0).toUInt(&majorOk, 16);
    const uint minor = parts.at(1).toUInt(&minorOk, 16);
    return majorOk && minorOk && major <= 0xFF && minor <= 0xFF ? int(major << 8 | minor) : -1;
}

// The mice take a version the device did not give as 0: anything offered
// above it is newer.
bool FirmwareUpdateFlow::newer(const QString& a, const QString& b) const
{
    if (m_options.strictVersions)
        return isNewerVersion(a, b);
    return compareVersion(a, b.isEmpty() ? QStringLiteral("0") : b);
}

const FirmwareSide& FirmwareUpdateFlow::side() const
{
    return m_isDongleUpdate ? DongleSide : DeviceSide;
}

// ---- requests ----

void FirmwareUpdateFlow::getRemoteFWVersion()
{
    if (busy())
        return;
    QString& transparent = m_page->storedVersion(Version::Transparent);
    transparent.remove(QLatin1Char('V'));
    // A mouse's receiver must take the new radio first: the check goes on
    // once the user has read so.
    if (!m_options.lightControllerStep && m_page->chipType() == ReminderChip
        && newer(ReceiverFirstBelow, transparent)) {
        ModalDialogs::instance()->information(
            tr("Important reminder: The receiver firmware needs to be upgraded first!"),
            tr("To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the "
               "receiver firmware to the latest version before proceeding with the mouse firmware upgrade."),
            this, [this] { requestVersionFile(false); });
        return;
    }
    requestVersionFile(false);
}

void FirmwareUpdateFlow::getRemoteDongleVersion()
{
    if (!busy())
        requestVersionFile(true);
}

bool FirmwareUpdateFlow::busy() const
{
    const bool busy = m_request.kind != Download::None || m_stepTimer.isActive() || m_discoveryPaused;
    if (busy)
        qDebug() << "A firmware download or upgrade is still running";
    return busy;
}

void FirmwareUpdateFlow::requestVersionFile(bool dongle)
{
    const FirmwareSide& files = dongle ? DongleSide : DeviceSide;
    const QString folder = dongle ? m_page->dongleName() : m_page->deviceRealName();
    const QString path = localPath(files.localFolder) + QLatin1Char('/') + VersionFile;
    if (!dongle)
        qDebug().noquote() << "m_savePath: " + path;
    // A check starts afresh: nothing an abandoned offer left runs later.
    m_downloadUrlMap.clear();
    m_upgradeSteps.clear();
    m_upgradeStepCount = 1;
    m_upgradeStepIndex = 0;
    m_isDongleUpdate = dongle;
    if (!fetch({Download::VersionFile, nullptr, path}, folder, VersionFile, false))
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
    requestLog(Download::DeviceLog);
}

void FirmwareUpdateFlow::getRemoteDongleUpdateLog()
{
    requestLog(Download::DongleLog);
}

// A log asked for while another download runs is fetched once that ends;
// the same log already on its way fills the popup as it is.
void FirmwareUpdateFlow::requestLog(Download log)
{
    if (m_request.kind != Download::None) {
        if (m_request.kind != log)
            m_pendingLog = log;
        return;
    }
    const bool dongle = log == Download::DongleLog;
    const FirmwareSide& files = dongle ? DongleSide : DeviceSide;
    fetch({log, nullptr, localPath(files.localFolder) + QLatin1Char('/') + QLatin1String(files.logFile)},
          dongle ? m_page->dongleName() : m_page->deviceRealName(), QLatin1String(files.logFile), false);
}

void FirmwareUpdateFlow::noUpdatingPop()
{
    ModalDialogs::instance()->information(tr("prompt"),
                                          tr("Q41 and Q21 firmware updates are currently not supported on MAC"));
}

void FirmwareUpdateFlow::downloadFWUpgradeFile()
{
    if (m_request.kind != Download::None) {
        qDebug() << "A firmware download is still running";
        return;
    }
    for (const FirmwarePackage& package : Packages) {
        const QString key = QLatin1String(package.key);
        if (!m_downloadUrlMap.contains(key))
            continue;
        // Each side's packages go to its own folder.
        const QString path = localPath(side().localFolder) + QLatin1Char('/') + key + QStringLiteral(".zip");
        const QString folder = m_isDongleUpdate ? m_page->dongleName() : m_page->deviceRealName();
        if (!fetch({Download::Package, &package, path}, folder, m_downloadUrlMap.value(key), true)) {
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

bool FirmwareUpdateFlow::fetch(const Request& request, const QString& serverFolder, const QString& fileName,
                               bool keepOld)
{
    QFile old(request.path);
    if (old.exists() && !old.remove() && !keepOld) {
        qCritical().noquote() << "Cannot remove" << request.path;
        return false;
    }
    QDir().mkpath(QFileInfo(request.path).absolutePath());
    // The folder comes from the device, the name from the server: each
    // stays one path segment of the address.
    if (!isSafePathName(serverFolder)) {
        qCritical().noquote() << "No firmware folder on the server for" << serverFolder;
        return false;
    }
    m_request = request;
    m_updateManager.downloadUpdate(address(serverFolder, fileName), request.path);
    return true;
}

QString FirmwareUpdateFlow::address(const QString& serverFolder, const QString& fileName) const
{
    return m_firmwareServer + QString::fromLatin1(QUrl::toPercentEncoding(serverFolder)) + QLatin1Char('/')
        + QString::fromLatin1(QUrl::toPercentEncoding(fileName)) + QStringLiteral("?key=")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

// The download that finished is the one in flight: the manager drops a
// download only when another starts, and none starts while one runs.
void FirmwareUpdateFlow::onDownloadComplete(bool ok)
{
    const Request request = m_request;
    m_request = Request();
    switch (request.kind) {
    case Download::DeviceLog:
        onDownloadFirmwareUpdateLogFinished(request, ok);
        break;
    case Download::DongleLog:
        onDownloadDongleUpdateLogFinished(request, ok);
        break;
    case Download::VersionFile:
    case Download::Package:
        onDownloadFinished(request, ok);
        break;
    case Download::None:
        break;
    }
    if (m_request.kind == Download::None && m_pendingLog != Download::None)
        requestLog(std::exchange(m_pendingLog, Download::None));
}

void FirmwareUpdateFlow::onDownloadFinished(const Request& request, bool ok)
{
    const bool versionFile = request.kind == Download::VersionFile;
    if (ok && versionFile) {
        evaluateVersionFile(request.path);
        return;
    }
    if (ok) {
        packageArrived(request);
        return;
    }
    if (versionFile) {
        emit noFwVersionTip();
        return;
    }
    qCritical() << "download error downloadType: " << request.package->downloadType;
    abandon();
    emit updateError();
}

void FirmwareUpdateFlow::onDownloadFirmwareUpdateLogFinished(const Request& request, bool ok)
{
    for (const QString& text : logEntries(request, ok, m_page->logScale()))
        emit firmwareUpdateLogAppended(text);
}

void FirmwareUpdateFlow::onDownloadDongleUpdateLogFinished(const Request& request, bool ok)
{
    for (const QString& text : logEntries(request, ok, 1))
        emit dongleUpdateLogAppended(text);
}

QStringList FirmwareUpdateFlow::logEntries(const Request& request, bool ok, qreal fontScale) const
{
    QFile file(request.path);
    if (!ok || !file.open(QIODevice::ReadOnly))
        return {};
    return FirmwareUpdateLog::entries(file.readAll(), m_language ? m_language->optLanguageName() : QString(),
                                      fontScale);
}

// ---- the version file ----

void FirmwareUpdateFlow::evaluateVersionFile(const QString& path)
{
    const FirmwareSide& current = side();
    if (m_page->storedVersion(current.main).isEmpty()
        && (m_isDongleUpdate || m_page->storedVersion(current.second).isEmpty())) {
        if (!m_isDongleUpdate)
            qCritical() << "curFwVersion and curTransParentVersion is empty";
        emit noFwVersionTip();
        return;
    }
    const QJsonArray elements =
        Engine::loadJsonConfig(path, nullptr).object().value(QStringLiteral("Device")).toArray();
    if (elements.isEmpty()) {
        qCritical().noquote() << "No firmware listed in" << path;
        emit noFwVersionTip();
        return;
    }
    bool tipGiven = false;
    for (const QJsonValue& value : elements) {
        const QJsonObject element = value.toObject();
        const QString softVersion = element.value(QStringLiteral("SoftVersion")).toString();
        if (element.contains(QStringLiteral("SoftVersion")) && !newer(AppVersion, softVersion)) {
            // Not for this program.
        } else if (!collectPackages(element)) {
            m_downloadUrlMap.clear();
            m_upgradeSteps.clear();
            emit noFwVersionTip();
            return;
        }
        if (m_downloadUrlMap.isEmpty()) {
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
    if (m_options.lightControllerStep && !m_isDongleUpdate && element.contains(LightControlVersion)
        && !collectLightControl(element, firmware))
        return false;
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

bool FirmwareUpdateFlow::collectLightControl(const QJsonObject& element, const QString& latest)
{
    // Servers write the number as text or as a number.
    const quint16 served = quint16(element.value(LightControlVersion).toVariant().toString().toUInt());
    m_page->setLastFWVersion(latest + QLatin1Char('-') + toVersionFormat(served));
    QString& current = m_page->storedVersion(Version::Transparent);
    current.remove(QLatin1Char('V'));
    // Both sides as the 16-bit value: the device gives the controller's
    // version as that number.
    const int installed = lightControllerValue(current);
    if (installed < 0 || served <= installed)
        return true;
    return offerFile(TransparentPackage, element.value(LightControlUrl).toString());
}

bool FirmwareUpdateFlow::offer(const FirmwarePackage& package, const QJsonObject& element, const QString& current)
{
    if (!newer(element.value(QLatin1String(package.versionKey)).toString(), current))
        return true;
    return offerFile(package, element.value(QLatin1String(package.urlKey)).toString());
}

bool FirmwareUpdateFlow::offerFile(const FirmwarePackage& package, const QString& fileName)
{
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

void FirmwareUpdateFlow::packageArrived(const Request& request)
{
    const FirmwarePackage* arrived = request.package;
    const QString key = QLatin1String(arrived->key);
    // A missing archive fails like an empty one: a step never runs without
    // its package.
    if (FirmwareArchive::extract(request.path, m_upgradeDir + QLatin1Char('/') + key).isEmpty()) {
        qCritical() << arrived->failureLine;
        abandon();
        emit updateError();
        return;
    }
    const LoggedOn logged = m_options.keyboardLogLines ? arrived->keyboardSuccess : arrived->mouseSuccess;
    if (logged == LoggedOn::BothSides || (logged == LoggedOn::DeviceSide && !m_isDongleUpdate))
        qDebug() << arrived->successLine;
    m_downloadUrlMap.remove(key);
    if (m_downloadUrlMap.isEmpty())
        firmwareUpgrade();
    else
        downloadFWUpgradeFile();
}

// ---- upgrade steps ----

void FirmwareUpdateFlow::firmwareUpgrade()
{
    if (m_options.lightControllerStep) {
        lightControllerUpgrade();
        return;
    }
    const bool masterFirst = m_page->chipType() == MasterFirstChip
        && (compareVersion(m_page->storedVersion(Version::Firmware), MasterFirstAbove)
            || compareVersion(m_page->storedVersion(Version::Dongle), MasterFirstAbove));
    const QString order[] = {masterFirst ? MasterStep : TransparentStep, masterFirst ? TransparentStep : MasterStep};
    for (const QString& step : order) {
        if (!m_upgradeSteps.contains(step))
            continue;
        ++m_upgradeStepIndex;
        m_upgradeSteps.remove(step);
        holdDevice();
        later(masterFirst && step == MasterStep ? 0 : Timing::current().stepPauseMs, [this, step] { startStep(step); });
        return;
    }
}

// Held across the pauses between steps too: no profile run is served on a
// device in one of its loaders.
void FirmwareUpdateFlow::holdDevice()
{
    if (!m_takeOver)
        m_takeOver = std::make_unique<DeviceTakeOver>(QList<BaseDevice*> {m_device.data()});
}

void FirmwareUpdateFlow::finish()
{
    m_takeOver.reset();
    setFinding(true);
}

void FirmwareUpdateFlow::later(int ms, std::function<void()> step)
{
    if (ms <= 0) {
        step();
        return;
    }
    m_pendingStep = std::move(step);
    m_stepTimer.start(ms);
}

void FirmwareUpdateFlow::startStep(const QString& step)
{
    if (!beginStep())
        return;
    if (step == MasterStep)
        firmwareUpgradeForMasterMCU();
    else
        firmwareUpgradeForTransparent();
}

// The device enters its boot loader, or the mode its upgrader needs, where
// its requests run: the window never waits for it.
void FirmwareUpdateFlow::startUpgrader(Start start)
{
    m_device->askWrite(
        this, std::move(start), [this](const QVariantMap& result) { stepStarted(result); },
        RequestEffect::takeOver());
}

bool FirmwareUpdateFlow::beginStep()
{
    if (m_upgradeDir.isEmpty() || !m_device) {
        qCritical() << "No device for the firmware upgrade";
        abandon();
        emit updateError();
        return false;
    }
    setFinding(false);
    connectDevice();
    return true;
}

void FirmwareUpdateFlow::stepStarted(const QVariantMap& result)
{
    if (result.value(QStringLiteral("code")).toInt() != 1) {
        qCritical().noquote() << "The firmware upgrade did not start:"
                              << result.value(QStringLiteral("msg")).toString();
        abandon();
        emit updateError();
    }
}

void FirmwareUpdateFlow::firmwareUpgradeForMasterMCU()
{
    const bool transparentPath = listed(TransparentPathChips, m_page->chipType());
    startUpgrader([folder = m_upgradeDir, transparentPath](BaseDevice& device) {
        if (transparentPath)
            return device.firmwareUpgradeForTransparent(folder, {{QStringLiteral("Iface"), TransparentPathIface}});
        return device.firmwareUpgrade(folder, -1, {});
    });
}

void FirmwareUpdateFlow::firmwareUpgradeForTransparent()
{
    const QString name = m_page->deviceName();
    const QStringList& tokens = ModelData::hidUpdateMethodMice();
    const bool hidMethod =
        std::any_of(tokens.begin(), tokens.end(), [&name](const QString& token) { return name.contains(token); })
        || compareVersion(m_page->storedVersion(Version::Firmware), MasterFirstAbove)
        || compareVersion(m_page->storedVersion(Version::Dongle), MasterFirstAbove);
    startUpgrader([folder = m_upgradeDir, hidMethod](BaseDevice& device) {
        device.setNordicL15UpdateMethod(hidMethod);
        return device.firmwareUpgrade(folder, -1, {});
    });
}

// The light controller first; its chip decides how it is reached.
void FirmwareUpdateFlow::lightControllerUpgrade()
{
    for (const QString& step : {TransparentStep, MasterStep}) {
        if (!m_upgradeSteps.contains(step))
            continue;
        ++m_upgradeStepIndex;
        m_upgradeSteps.remove(step);
        holdDevice();
        if (step == MasterStep)
            later(Timing::current().masterPauseMs, [this, step] { startLightControllerStep(step); });
        else
            startLightControllerStep(step);
        return;
    }
}

void FirmwareUpdateFlow::startLightControllerStep(const QString& step)
{
    if (!beginStep())
        return;
    QVariantMap info = m_device->getDeviceInfo();
    const int chip = info.value(QLatin1String(m_isDongleUpdate ? "WirelessChipType" : "ChipType")).toInt();
    if (step == MasterStep) {
        const bool transparentPath = listed(TransparentPathChips, chip);
        if (transparentPath)
            info.insert(QStringLiteral("Iface"), TransparentPathIface);
        startUpgrader([folder = m_upgradeDir, transparentPath, chip, info](BaseDevice& device) {
            return transparentPath ? device.firmwareUpgrade(folder, TransparentPathUpgrader, info)
                                   : device.firmwareUpgrade(folder, chip, {});
        });
        return;
    }
    const auto rule = std::find_if(std::begin(LightStepRules), std::end(LightStepRules),
                                   [chip](const LightStepRule& row) { return row.chip == chip; });
    if (rule == std::end(LightStepRules)) {
        qCritical() << "No light controller upgrade for chip" << chip;
        stepStarted({});
        return;
    }
    if (rule->entersLoader) {
        info.insert(QStringLiteral("Pid"), m_page->lightControllerPid());
        info.insert(QStringLiteral("Iface"), TransparentPathIface);
    }
    const auto upgrade = [this, rule, info] {
        if (!m_device) {
            stepStarted({});
            return;
        }
        startUpgrader([folder = m_upgradeDir + QStringLiteral("/transparent"), rule, info](BaseDevice& device) {
            if (!rule->entersLoader)
                device.setNordicL15UpdateMethod(true);
            return device.firmwareUpgrade(folder, rule->upgrader, info);
        });
    };
    if (!rule->entersLoader) {
        later(Timing::current().*(rule->pause), upgrade);
        return;
    }
    // The light controller's loader is entered on the worker, the pause
    // taken here once it answered.
    m_device->askWrite(
        this, [](BaseDevice& device) { return device.inLightMCU(); },
        [this, rule, upgrade](bool entered) {
            if (!entered) {
                stepStarted({});
                return;
            }
            later(Timing::current().*(rule->pause), upgrade);
        },
        RequestEffect::takeOver());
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
        finish();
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
    disconnectDevice();
    finish();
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
