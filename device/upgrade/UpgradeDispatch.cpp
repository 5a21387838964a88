// BaseDevice: the firmware-upgrade operations. The family table picks the
// upgrader class and its images; the device holds the upgrader until its
// first end or error report.

#include "core/BaseDevice.h"

#include "FirmwareUpgrade.h"
#include "core/DeviceLog.h"
#include "core/ModelData.h"
#include "transport/ThreadHandOff.h"
#include "upgrade/ImageFolder.h"
#include "upgrade/UpgradeFamily.h"
#include "upgrade/UpgradeTiming.h"
#include "upgrade/UpgraderFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

const char* const Started = "Successfully entered firmware upgrade mode.";
const char* const NotSupported = "Firmware upgrade is not supported for this device.";
const char* const NotOnConnection = "Firmware upgrade is not supported over this connection.";
const char* const InProgress = "Firmware upgrade in progress.";
const char* const NotOpen = "The device is not open.";
const char* const BootLoaderRefused = "EntryBootLoad file.";
const char* const CmediaInitFailed = "CMedia init firmware upgrade failed.";

QVariantMap answer(int code, const QString& message)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("msg"), message}};
}

QVariantMap answer(int code, const char* message)
{
    return answer(code, QString::fromLatin1(message));
}

QVariantMap refused(const char* message)
{
    qCDebug(lcDevice) << message;
    return answer(0, message);
}

QVariantMap missingFolder(const QString& folder)
{
    qCDebug(lcDevice) << "File directory does not exist!" << folder;
    return answer(0, "File directory does not exist.");
}

bool isCableOrReceiver(const QString& connectType)
{
    return connectType == QLatin1String("wired") || connectType == QLatin1String("wireless");
}

// Deleted once its thread has ended, at once when it never ran. The ending
// thread itself posts the deletion: a queued connection to finished would
// have Qt read the upgrader's meta-object there after its end was told,
// past what the checking build sees of it.
void discard(FirmwareUpgrade* upgrader)
{
    // Qt's thread still ends after the finished signal; the wait lets it
    // (it is over at once), so the upgrader's own parts go after it.
    const auto release = [upgrader] {
        upgrader->wait();
        upgrader->acknowledgeEnd();
        upgrader->deleteLater();
    };
    QObject::connect(
        upgrader, &QThread::finished, upgrader,
        OrderedCall([upgrader, release] { invokeOrdered(upgrader, release, Qt::QueuedConnection); }),
        Qt::DirectConnection);
    if (!upgrader->isRunning())
        release();
}

} // namespace

QVariantMap BaseDevice::firmwareUpgrade(QString folder, int chipType, const QVariantMap& info)
{
    if (!QDir(folder).exists())
        return missingFolder(folder);
    if (chipType == -1)
        chipType = catalogueValue(m_connectType == QLatin1String("wireless") ? RowField::WirelessChipType
                                                                             : RowField::ChipType);
    const UpgradeFamily* family = UpgradeFamilies::forChipType(chipType);
    if (!family) {
        qCDebug(lcDevice) << "No firmware upgrader for chip type" << chipType;
        return answer(0, NotSupported);
    }
    return upgradeWith(*family, folder, info);
}

QVariantMap BaseDevice::firmwareUpgradeForLight(QString folder, QVariantMap info)
{
    return upgradeWith(UpgradeFamilies::forPart(UpgradePart::Light), folder, info);
}

QVariantMap BaseDevice::firmwareUpgradeForTransparent(QString folder, QVariantMap info)
{
    return upgradeWith(UpgradeFamilies::forPart(UpgradePart::Transparent), folder, info);
}

QVariantMap BaseDevice::firmwareUpgradeForScreen(QString folder, QVariantMap info)
{
    return upgradeWith(UpgradeFamilies::forPart(UpgradePart::Screen), folder, info);
}

QVariantMap BaseDevice::firmwareUpgradeForCmedia(QString folder, QVariantMap info)
{
    return upgradeWith(UpgradeFamilies::forPart(UpgradePart::Cmedia), folder, info);
}

QVariantMap BaseDevice::upgradeWith(const UpgradeFamily& family, const QString& folder, const QVariantMap& info)
{
    if (family.folderMustExist && !QDir(folder).exists())
        return missingFolder(folder);
    if (upgradeBusy())
        return refused(InProgress);
    const ImageFolder::Selection images = ImageFolder::select(folder, family.images);
    if (!images.error.isEmpty()) {
        qCDebug(lcDevice) << images.logLine;
        return answer(0, images.error);
    }
    if (!UpgraderFactory::has(family.upgrader)) {
        qCDebug(lcDevice) << "No firmware upgrader built for class" << int(family.upgrader);
        return answer(0, NotSupported);
    }
    const bool synchronous = family.procedure == UpgradeProcedure::Nordic52
        || (family.procedure == UpgradeProcedure::NordicL15 && !m_nordicL15UpdateMethod);
    if (synchronous && !isCableOrReceiver(m_connectType))
        return refused(NotOnConnection);
    const bool announces =
        family.procedure == UpgradeProcedure::NordicL15 || family.procedure == UpgradeProcedure::Nordic52;
    if (announces && !m_protocol)
        return refused(NotOpen);

    const QVariantMap map = upgraderMap(family, info);
    if (!handOver(family, map, images.paths))
        return answer(0, NotSupported);
    return (this->*upgradeStep(family.procedure))(map);
}

bool BaseDevice::upgradeBusy() const
{
    return m_upgradeSynchronous || (m_upgradeWorker && (m_upgradeWorker->isRunning() || m_upgradeStartPending));
}

// The chosen map (the device's own for an empty one where the family says
// so) with the family's catalogue values written over it. An nRF54L15 of a
// base station gets a map of its catalogue values alone.
QVariantMap BaseDevice::upgraderMap(const UpgradeFamily& family, const QVariantMap& info)
{
    QVariantMap map = info.isEmpty() && family.ownInfoWhenEmpty ? getDeviceInfo() : info;
    QVector<ForcedEntry> forced = family.forced;
    const int oldDeviceType = map.value(QStringLiteral("OldDeviceType")).toInt();
    if (family.procedure == UpgradeProcedure::NordicL15 && (oldDeviceType == 5 || oldDeviceType == 6)) {
        map.clear();
        // The same catalogue values the transparent part is given.
        forced = UpgradeFamilies::forPart(UpgradePart::Transparent).forced;
    }
    for (const ForcedEntry& entry : qAsConst(forced))
        map.insert(QLatin1String(entry.key), catalogueValue(entry.field));
    return map;
}

// A held upgrader of the same class serves again; one of another class,
// never started, is replaced.
bool BaseDevice::handOver(const UpgradeFamily& family, const QVariantMap& map, const QMap<QString, QString>& imagePaths)
{
    if (m_upgradeWorker && m_upgraderClass != family.upgrader)
        dropUpgrader();
    if (!m_upgradeWorker) {
        FirmwareUpgrade* upgrader = UpgraderFactory::create(family.upgrader, map, m_connectType);
        if (!upgrader)
            return false;
        holdUpgrader(upgrader, family.upgrader, family.queuedProgress);
    }
    m_upgradeWorker->imagePaths = imagePaths;
    if (family.images.kind != ImageRule::Kind::RealtekParts)
        m_upgradeWorker->imagePaths.insert(QStringLiteral("configPath"), QCoreApplication::applicationDirPath());
    m_upgradeWorker->imageCount = m_upgradeWorker->imagePaths.size();
    return true;
}

BaseDevice::UpgradeStep BaseDevice::upgradeStep(UpgradeProcedure procedure)
{
    // In the order of UpgradeProcedure.
    static const UpgradeStep steps[] = {
        &BaseDevice::startStep,       &BaseDevice::initAndStartStep, &BaseDevice::headsetStep,
        &BaseDevice::checkedInitStep, &BaseDevice::ch585BootStep,    &BaseDevice::lightBootStep,
        &BaseDevice::screenModeStep,  &BaseDevice::nordicL15Step,    &BaseDevice::nordic52Step,
    };
    return steps[int(procedure)];
}

QVariantMap BaseDevice::startStep(const QVariantMap&)
{
    startUpgrader();
    return answer(1, Started);
}

QVariantMap BaseDevice::initAndStartStep(const QVariantMap& map)
{
    m_upgradeWorker->initFirmwareUpgrade();
    return startStep(map);
}

QVariantMap BaseDevice::headsetStep(const QVariantMap& map)
{
    m_upgradeWorker->initFirmwareUpgrade();
    m_upgradeWorker->setUpdateDeviceIsHeadPhone(m_headPhone);
    return startStep(map);
}

QVariantMap BaseDevice::checkedInitStep(const QVariantMap& map)
{
    if (m_upgradeWorker->initFirmwareUpgrade())
        return startStep(map);
    dropUpgrader();
    return refused(CmediaInitFailed);
}

// An image that cannot be read keeps the device out of its boot loader; the
// upgrader then reports the file error itself.
QVariantMap BaseDevice::ch585BootStep(const QVariantMap& map)
{
    if (!m_upgradeWorker->initFirmwareUpgrade() || !m_upgradeWorker->judgmentWCHUpdateType())
        return startStep(map);
    return enterBootLoaderThenStart(UpgradeTiming::current().ch585BootPauseMs);
}

QVariantMap BaseDevice::lightBootStep(const QVariantMap& map)
{
    m_upgradeWorker->initFirmwareUpgrade();
    const int pid = catalogueValue(m_connectType == QLatin1String("wireless") ? RowField::WirelessPid : RowField::Pid);
    const ModelData::ProductIdRange range = ModelData::lightBootLoaderRange();
    if (pid < range.first || pid > range.last)
        return startStep(map);
    return enterBootLoaderThenStart(UpgradeTiming::current().lightBootPauseMs);
}

QVariantMap BaseDevice::screenModeStep(const QVariantMap& map)
{
    m_upgradeWorker->initFirmwareUpgrade();
    if (!map.value(QStringLiteral("IsBoot")).toBool())
        inScreenUpdateMode();
    m_screenUpgrade = true;
    return startStep(map);
}

// Over HID the upgrader runs as a thread and gets its Test() once the device
// had time to switch; otherwise it runs here, through the serial bridge.
QVariantMap BaseDevice::nordicL15Step(const QVariantMap& map)
{
    forward(&BaseProtocol::inFirmwareUpgrade, 1);
    m_upgradeWorker->setUpdateMethod(m_nordicL15UpdateMethod);
    if (!m_nordicL15UpdateMethod) {
        driveSynchronously([](FirmwareUpgrade& upgrader) {
            upgrader.updateFirmware(ModelData::NordicL15BridgeVid, ModelData::NordicL15BridgePid);
        });
        return answer(1, Started);
    }
    const QPointer<FirmwareUpgrade> upgrader = m_upgradeWorker;
    QTimer::singleShot(UpgradeTiming::current().nordicL15TestPauseMs, Qt::PreciseTimer, this, [this, upgrader] {
        if (upgrader && upgrader == m_upgradeWorker)
            upgrader->Test();
    });
    return startStep(map);
}

QVariantMap BaseDevice::nordic52Step(const QVariantMap&)
{
    m_upgradeWorker->initFirmwareUpgrade();
    forward(&BaseProtocol::inFirmwareUpgrade, 0);
    const ModelData::Nordic52BootLoaders& loaders = ModelData::nordic52BootLoaders();
    if (m_connectType == QLatin1String("wired")) {
        driveSynchronously(
            [&](FirmwareUpgrade& upgrader) { upgrader.updateFirmware(ModelData::VendorId, loaders.wired); });
        return answer(1, Started);
    }
    const QStringList& tokens = ModelData::nordic52FirstPairTokens();
    const bool first = std::any_of(tokens.begin(), tokens.end(),
                                   [this](const QString& token) { return m_deviceName.contains(token); });
    const unsigned short* pair = first ? loaders.firstPair : loaders.secondPair;
    driveSynchronously(
        [&](FirmwareUpgrade& upgrader) { upgrader.updateFirmware(ModelData::VendorId, pair[0], pair[1]); });
    return answer(1, Started);
}

// Refused, the upgrader stays held, not started, for the next dispatch; the
// device is not held by it.
QVariantMap BaseDevice::enterBootLoaderThenStart(int pauseMs)
{
    if (!forward(&BaseProtocol::entryBootLoad)) {
        qCDebug(lcDevice) << "entryBootLoad fail!";
        return answer(0, BootLoaderRefused);
    }
    startUpgraderAfter(pauseMs);
    return answer(1, Started);
}

// The device needs the pause to come back as its boot loader; the caller's
// events keep turning meanwhile. The dispatch's pauses are precise timers: a
// coarse one may end up to 5% early.
void BaseDevice::startUpgraderAfter(int pauseMs)
{
    m_upgradeStartPending = true;
    setUpgradeRunning(true);
    const QPointer<FirmwareUpgrade> upgrader = m_upgradeWorker;
    QTimer::singleShot(pauseMs, Qt::PreciseTimer, this, [this, upgrader] {
        m_upgradeStartPending = false;
        if (upgrader && upgrader == m_upgradeWorker)
            startUpgrader();
    });
}

void BaseDevice::driveSynchronously(const std::function<void(FirmwareUpgrade&)>& drive)
{
    FirmwareUpgrade* upgrader = m_upgradeWorker;
    m_upgradeSynchronous = true;
    setUpgradeRunning(true);
    drive(*upgrader);
    m_upgradeSynchronous = false;
    setUpgradeRunning(false);
    if (upgrader != m_upgradeWorker)
        delete upgrader;
}

void BaseDevice::holdUpgrader(FirmwareUpgrade* upgrader, UpgraderClass type, bool queuedProgress)
{
    // An upgrade started where the device's requests run makes its upgrader
    // there; it lives on this object's thread, as the reports it sends do.
    if (upgrader->thread() != thread())
        upgrader->moveToThread(thread());
    m_upgradeWorker = upgrader;
    m_upgraderClass = type;
    connect(upgrader, &FirmwareUpgrade::emitSendUpdateProgress, this, &BaseDevice::emitSendUpdateProgress,
            queuedProgress ? Qt::QueuedConnection : Qt::AutoConnection);
    connect(upgrader, &FirmwareUpgrade::emitUpdateFinished, this, &BaseDevice::updateDfuFinished, Qt::QueuedConnection);
    connect(upgrader, &FirmwareUpgrade::updateError, this, &BaseDevice::updateDfuError, Qt::QueuedConnection);
}

FirmwareUpgrade* BaseDevice::takeUpgrader()
{
    setUpgradeRunning(false);
    return std::exchange(m_upgradeWorker, nullptr);
}

// While an upgrade runs the device is its own: no profile run starts.
void BaseDevice::setUpgradeRunning(bool running)
{
    if (std::exchange(m_upgradeRunning, running) != running)
        holdForTakeOver(running);
}

void BaseDevice::startUpgrader()
{
    setUpgradeRunning(true);
    m_upgradeWorker->running = true;
    m_upgradeWorker->start(QThread::HighestPriority);
}

void BaseDevice::dropUpgrader()
{
    FirmwareUpgrade* upgrader = takeUpgrader();
    m_upgradeStartPending = false;
    disconnect(upgrader, nullptr, this, nullptr);
    upgrader->running = false;
    discard(upgrader);
}

// Only the held upgrader's first report ends it; later reports, and those
// of an upgrader already released, are only passed on. Its thread is asked
// to end but not awaited here: some upgraders carry on after an error, and
// the report must reach the page at once.
void BaseDevice::releaseUpgrader()
{
    // The reporter may be gone by now: compared, never used.
    const QObject* reporter = sender();
    if (!m_upgradeWorker || (reporter && reporter != m_upgradeWorker))
        return;
    FirmwareUpgrade* upgrader = takeUpgrader();
    m_upgradeStartPending = false;
    upgrader->running = false;
    upgrader->exit(0);
    if (!m_upgradeSynchronous)
        discard(upgrader);
}

void BaseDevice::letUpgraderGo()
{
    if (!m_upgradeWorker)
        return;
    FirmwareUpgrade* upgrader = takeUpgrader();
    disconnect(upgrader, nullptr, this, nullptr);
    upgrader->running = false;
    upgrader->exit(0);
    if (upgrader->wait(unsigned(UpgradeTiming::current().releaseWaitMs))) {
        upgrader->acknowledgeEnd();
        delete upgrader;
    } else
        discard(upgrader);
}

void BaseDevice::endScreenUpgrade()
{
    if (std::exchange(m_screenUpgrade, false))
        endScreenUpdate();
}

void BaseDevice::updateDfuFinished()
{
    endScreenUpgrade();
    releaseUpgrader();
    emit emitUpdateDfuFinished();
}

void BaseDevice::updateDeviceIsHeadPhone(bool headPhone)
{
    m_headPhone = headPhone;
}

// An error ends a screen update too: the controller is not left in its
// update mode.
void BaseDevice::updateDfuError(int errorCode, QString errorMsg)
{
    endScreenUpgrade();
    releaseUpgrader();
    emit updateError(errorCode, errorMsg);
}
