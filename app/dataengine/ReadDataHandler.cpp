#include "ReadDataHandler.h"

#include <QDeadlineTimer>

#include "DataEngineTiming.h"
#include "TaskEffects.h"

#include "core/BaseDevice.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

Q_DECLARE_METATYPE(BaseDevice::DeviceRequest)

// Which request the worker serves, and which answers are shown: off unless
// asked for ("tavix.engine.debug=true").
Q_LOGGING_CATEGORY(lcEngine, "tavix.engine", QtWarningMsg)

namespace {

const QString KeyListKey = QStringLiteral("Keylist");
const QString LayerKey = QStringLiteral("LayerID");
const QString MacroIdKey = QStringLiteral("MacroID");
const QString MacroIdsKey = QStringLiteral("MacroIds");
const QString WasdShakeKey = QStringLiteral("NewWasdShake");
const QString CurConfigKey = QStringLiteral("CurConfig");
const QString IdKey = QStringLiteral("ID");
const QString LightTypeKey = QStringLiteral("LightType");
const QString FileNameKey = QStringLiteral("FileName");
// The device's count of user writes when the request was made.
const QString WritesKey = QStringLiteral("UserWrites");
// Set on a read asked again because the user wrote meanwhile.
const QString AskedAgainKey = QStringLiteral("AskedAgain");
// Where the device object was as the request's service began.
const QString EntryKey = QStringLiteral("ServedInEntry");
const QString DeviceDataKey = QStringLiteral("DeviceData");
const QString DeviceRequestKey = QStringLiteral("DeviceRequest");
const QString PlanKey = QStringLiteral("Plan");
// The request in service, on the worker.
thread_local QVariantMap servedRequest;

constexpr int CloudWriteType = 0;
constexpr int LocalWriteType = 1;

bool isProfileWrite(int taskType)
{
    return taskType == TaskType::WriteCloudConfig || taskType == TaskType::WriteLocalConfig;
}

// What a request asks, without the stamps the engine puts on it.
QVariantMap askedOf(QVariantMap request)
{
    for (const QString* stamp : {&WritesKey, &AskedAgainKey, &EntryKey})
        request.remove(*stamp);
    return request;
}

int intOf(const QVariantMap& request, const QString& key)
{
    return request.value(key).toInt();
}

QVariantList listOf(const QVariantMap& request, const QString& key)
{
    return request.value(key).toList();
}

} // namespace

// How the worker calls each request's handler with the request's
// parameters; a missing parameter reads as 0 or empty.
const ReadDataHandler::Handler ReadDataHandler::Handlers[TaskType::Count] = {
    [](ReadDataHandler& e, const QVariantMap& r) { e.getKeyInfoList(listOf(r, KeyListKey), intOf(r, LayerKey)); },
    [](ReadDataHandler& e, const QVariantMap& r) { e.getTriggerInfoList(listOf(r, KeyListKey)); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getDynamicLightList(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getFixedLightList(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getMacroInfoList(); },
    [](ReadDataHandler& e, const QVariantMap& r) { e.getMacro(intOf(r, MacroIdKey)); },
    [](ReadDataHandler& e, const QVariantMap& r) {
        e.readMacros(listOf(r, MacroIdsKey), r.value(AskedAgainKey).toBool());
    },
    [](ReadDataHandler& e, const QVariantMap&) { e.getPerformanceMode(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getKBSetInfo(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.setDemoMode(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.setExitDemoModeFuc(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getFwVersion(); },
    [](ReadDataHandler& e, const QVariantMap& r) { e.setWASDShakeFuc(intOf(r, WasdShakeKey)); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getWASDShake(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getConfigInfo(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getRemapConfig(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getCurConfigInfo(); },
    [](ReadDataHandler& e, const QVariantMap& r) { e.setCurConfigInfoFuc(intOf(r, CurConfigKey)); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getCurLightModel(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getFixedCustomLightNum(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getCurDPIListInfo(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getMsSetInfo(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getMsPerformanceInfo(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getReadMsParameterInfo(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getCurDPILevelInfo(); },
    [](ReadDataHandler& e, const QVariantMap& r) { e.getDPIKeyInfoList(listOf(r, KeyListKey), intOf(r, LayerKey)); },
    [](ReadDataHandler& e, const QVariantMap&) { e.readGlobalRTConfigID(); },
    [](ReadDataHandler& e, const QVariantMap& r) { e.writeGlobalRTConfigID(intOf(r, IdKey)); },
    [](ReadDataHandler& e, const QVariantMap& r) { e.readDeviceProfile(r.value(FileNameKey).toString()); },
    // The whole request: its task type tells a cloud profile from a local one.
    [](ReadDataHandler& e, const QVariantMap& r) { e.writeDeviceData(r); },
    [](ReadDataHandler& e, const QVariantMap& r) { e.writeDeviceData(r); },
    [](ReadDataHandler& e, const QVariantMap& r) { e.readDgCurLightModel(intOf(r, LightTypeKey)); },
    [](ReadDataHandler& e, const QVariantMap& r) { e.readDgLightModelInfo(intOf(r, IdKey), intOf(r, LightTypeKey)); },
    [](ReadDataHandler& e, const QVariantMap& r) { e.readDgSingleLightModelInfo(intOf(r, IdKey)); },
    [](ReadDataHandler& e, const QVariantMap&) { e.readImageName(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.readPlayOrderList(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.readScreenTimeList(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.readScreenBackGround(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.readBacklightSwitch(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getStSetInfo(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getReadRollerKeyInfoList(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getHpSetInfo(); },
    [](ReadDataHandler& e, const QVariantMap&) { e.getMsCrossInfo(); },
    [](ReadDataHandler&, const QVariantMap& r) { r.value(DeviceRequestKey).value<BaseDevice::DeviceRequest>()(); },
    [](ReadDataHandler& e, const QVariantMap& r) { e.getOverviewInfo(r.value(PlanKey).value<OverviewReadPlan>()); },
};

ReadDataHandler::DeviceIdentity ReadDataHandler::DeviceIdentity::of(const QVariantMap& info)
{
    DeviceIdentity identity;
    identity.deviceName = info.value(QStringLiteral("DeviceName")).toString();
    identity.connectType = info.value(QStringLiteral("ConnectType")).toString();
    identity.chipType = info.value(QStringLiteral("ChipType")).toInt();
    identity.deviceType = info.value(QStringLiteral("DeviceType")).toInt();
    identity.oldDeviceType = info.value(QStringLiteral("OldDeviceType")).toInt();
    identity.oldName = info.value(QStringLiteral("OldName")).toString();
    return identity;
}

ReadDataHandler::ReadDataHandler(QObject* parent)
    : QThread(parent)
{
    m_runner.setRest([this](int ms) { restBetweenParts(ms); });
}

// The worker's end keeps to the bound of the program's end (finishBy): a
// worker still busy beyond it would use the devices freed after the engine,
// so the program ends there instead.
ReadDataHandler::~ReadDataHandler()
{
    setFlag(m_isRunning, false);
    const DataEngineTiming timing = DataEngineTiming::current();
    const qint64 limitMs =
        m_endBy ? std::max<qint64>(m_endBy->remainingTime(), timing.workerLeaveMs) : timing.finishLimitMs;
    if (!wait(QDeadlineTimer(limitMs))) {
        qCritical() << "ReadDataHandler: the device-data worker did not end; the program ends without it";
        std::_Exit(EXIT_FAILURE);
    }
    // The worker's last step released this lock: taking it shows the thread
    // checker, which cannot see inside Qt's thread join, that it is done.
    const std::lock_guard<std::mutex> locker(m_mutex);
}

void ReadDataHandler::setFlag(std::atomic<bool>& flag, bool value)
{
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        flag = value;
    }
    m_workChanged.notify_all();
}

void ReadDataHandler::stopService()
{
    setFlag(m_isRunning, false);
}

bool ReadDataHandler::finishQueued(QDeadlineTimer deadline)
{
    std::unique_lock<std::mutex> locker(m_mutex);
    return m_workChanged.wait_for(locker, std::chrono::milliseconds(deadline.remainingTime()),
                                  [this] { return !m_inService && m_queue.isEmpty(); });
}

// Nobody reads an answer any more, so no read is served; what the user
// asked the devices to change, and their closes, are.
std::optional<ReadDataHandler::WriteProgress> ReadDataHandler::finishBy(QDeadlineTimer deadline)
{
    m_endBy = deadline;
    dropReads(tr("The program is closing."));
    const qint64 beforeStop =
        std::max<qint64>(0, deadline.remainingTime() - DataEngineTiming::current().finishStopMarginMs);
    if (finishQueued(QDeadlineTimer(beforeStop)))
        return std::nullopt;
    const bool cutting = writingProfile();
    qCritical() << "ReadDataHandler: what was queued was not served in time; the profile run in progress stops";
    abandonRuns(tr("The program ended before the profile transfer was done"));
    if (!finishQueued(deadline))
        qCritical() << "ReadDataHandler: the device-data worker is still busy at the end's deadline";
    const std::lock_guard<std::mutex> locker(m_mutex);
    if (!cutting || m_lastWrite.whole())
        return std::nullopt;
    return m_lastWrite;
}

void ReadDataHandler::abandonRuns(const QString& why)
{
    QList<Request> dropped;
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        dropped = m_queue.take([](const Request& request) {
            return TaskType::Rules[request.taskType()].kind == TaskType::Kind::ProfileRun;
        });
    }
    m_runner.stop(why);
    reportDropped(dropped, why);
}

void ReadDataHandler::dropReads(const QString& why)
{
    QList<Request> dropped;
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        dropped = m_queue.take([](const Request& request) { return request.effect.isRead(); });
    }
    reportDropped(dropped, why);
}

bool ReadDataHandler::writingProfile() const
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    return writingProfileLocked();
}

// Between taking the write off the queue and its run's start, only the
// request in service tells.
bool ReadDataHandler::writingProfileLocked() const
{
    return m_queue.run() == Run::Write || (m_inService && isProfileWrite(m_curTaskType)) || profileWriteQueuedLocked();
}

bool ReadDataHandler::profileWriteQueuedLocked() const
{
    const QList<Request>& queued = m_queue.requests();
    return std::any_of(queued.cbegin(), queued.cend(),
                       [](const Request& request) { return isProfileWrite(request.taskType()); });
}

// Resuming forgets the page reads that waited: the pages ask again for what
// they still show. Writes and profile runs carry what the user asked for.
void ReadDataHandler::setStopTask(const bool& stop)
{
    if (!stop)
        dropPageReads();
    setFlag(m_stopTask, stop);
}

void ReadDataHandler::dropPageReads()
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_queue.take(
        [](const Request& request) { return TaskType::Rules[request.taskType()].kind == TaskType::Kind::PageRead; });
}

bool ReadDataHandler::busy() const
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    return m_inService || !m_queue.isEmpty();
}

void ReadDataHandler::pauseFor(int ms)
{
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_pausedUntil = std::max(m_pausedUntil, std::chrono::steady_clock::now() + std::chrono::milliseconds(ms));
    }
    m_workChanged.notify_all();
}

QList<int> ReadDataHandler::queuedTaskTypes() const
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    QList<int> types;
    for (const Request& request : m_queue.requests())
        types.append(request.taskType());
    return types;
}

// Requests made for the previous device never run on this one: its page
// reads are dropped, its writes and profile runs reported as failed. Its own
// requests stay its own.
void ReadDataHandler::setDevice(BaseDevice* device)
{
    if (!device) {
        releaseDevice(getDevice());
        return;
    }
    const DeviceIdentity identity = DeviceIdentity::of(device->getDeviceInfo());
    QList<Request> dropped;
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_device = device;
        m_cached = identity;
        dropped = takeForeignLocked();
    }
    serveDevice(device);
    reportDropped(dropped, tr("The device changed before the request was served."));
}

// A device that outlives the engine finds it gone and is left without.
void ReadDataHandler::serveDevice(BaseDevice* device)
{
    if (!device)
        return;
    device->setRequestRunner([engine = QPointer<ReadDataHandler>(this), device](BaseDevice::DeviceRequest request,
                                                                                const RequestEffect& effect) {
        if (engine)
            engine->runForDevice(device, std::move(request), effect);
    });
}

void ReadDataHandler::runForDevice(BaseDevice* device, std::function<void()> job, const RequestEffect& effect)
{
    if (!device)
        return;
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_queue.append({{{TaskType::Key, TaskType::DeviceRequest},
                         {DeviceRequestKey, QVariant::fromValue(BaseDevice::DeviceRequest(std::move(job)))}},
                        device,
                        effect,
                        {}});
    }
    m_workChanged.notify_all();
}

namespace {

// Runs start once on the engine's thread: when the job that waits for the runs
// has run, or when it goes unserved (its device released), whichever comes
// first, so that the work never waits for a request that is gone.
class StartOnce
{
public:
    StartOnce(QObject* context, std::function<void()> start)
        : m_context(context)
        , m_start(std::move(start))
    {
    }
    ~StartOnce() { fire(); }
    StartOnce(const StartOnce&) = delete;
    StartOnce& operator=(const StartOnce&) = delete;

    void fire()
    {
        if (std::function<void()> start = std::exchange(m_start, nullptr); start && m_context)
            runOnThreadOf(m_context.data(), std::move(start));
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_start;
};

} // namespace

void ReadDataHandler::afterRuns(const QList<BaseDevice*>& devices, std::function<void()> start)
{
    QList<QPointer<BaseDevice>> taken;
    for (BaseDevice* device : devices) {
        if (device)
            taken.append(device);
    }
    if (taken.isEmpty()) {
        start();
        return;
    }
    auto once = std::make_shared<StartOnce>(this, std::move(start));
    BaseDevice::DeviceRequest fire([once] { once->fire(); });
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_queue.append({{{TaskType::Key, TaskType::DeviceRequest}, {DeviceRequestKey, QVariant::fromValue(fire)}},
                        taken.first(),
                        RequestEffect::takeOver(),
                        taken.mid(1)});
    }
    m_workChanged.notify_all();
}

bool ReadDataHandler::refusedWhileTakenOver(BaseDevice* device, ErrorSignal reportError, bool write)
{
    if (!device || !device->isTakenOver())
        return false;
    answer(reportError,
           write ? tr("The device is being upgraded or paired; the profile was not written.")
                 : tr("The device is being upgraded or paired; the profile was not read."));
    return true;
}

bool ReadDataHandler::releaseDevice(BaseDevice* device)
{
    if (!device)
        return true;
    device->setRequestRunner(nullptr);
    QList<Request> dropped;
    bool free = true;
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        if (m_device == device) {
            m_device = nullptr;
            m_cached = DeviceIdentity();
        }
        dropped = takeOfDeviceLocked(device);
        free = !inUseLocked(device);
        if (!free && std::find(m_releasing.cbegin(), m_releasing.cend(), device) == m_releasing.cend())
            m_releasing.push_back(device);
    }
    reportDropped(dropped, tr("The device was disconnected."));
    return free;
}

bool ReadDataHandler::inUseLocked(const BaseDevice* device) const
{
    return std::any_of(m_inUse.cbegin(), m_inUse.cend(), [device](const InUse& use) { return use.device == device; });
}

QList<ReadDataHandler::Request> ReadDataHandler::takeForeignLocked()
{
    return m_queue.take([this](const Request& request) {
        const bool own = TaskType::Rules[request.taskType()].kind == TaskType::Kind::DeviceRead;
        return own ? request.device.isNull() : request.device != m_device;
    });
}

QList<ReadDataHandler::Request> ReadDataHandler::takeOfDeviceLocked(const BaseDevice* device)
{
    return m_queue.take([device](const Request& request) { return request.device == device; });
}

BaseDevice* ReadDataHandler::getDevice()
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    return m_device;
}

// Page reads have no way to hear of it and are asked again by their pages;
// whoever waits for a write or a profile is told.
void ReadDataHandler::reportDropped(const QList<Request>& requests, const QString& message)
{
    for (const Request& request : requests) {
        const int taskType = request.taskType();
        qDebug() << "ReadDataHandler: request for another device dropped, task type" << taskType;
        const TaskType::Kind kind = TaskType::Rules[taskType].kind;
        if (taskType == TaskType::ReadDeviceData)
            answer(&ReadDataHandler::readDataError, message);
        else if (kind == TaskType::Kind::ProfileRun) {
            answer(&ReadDataHandler::writeDataError, message);
            answer(&ReadDataHandler::profileWriteEnded, QString(), 0, 0);
        } else if (kind == TaskType::Kind::Write)
            answer(&ReadDataHandler::forwardedWriteError, message);
        else if (taskType == TaskType::OverviewInfo)
            answer(&ReadDataHandler::emitOverviewInfoChanged,
                   OverviewReads::failed(request.map.value(PlanKey).value<OverviewReadPlan>(), message));
    }
}

void ReadDataHandler::enqueue(int taskType, QVariantMap request)
{
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        appendLocked(taskType, std::move(request));
    }
    m_workChanged.notify_all();
}

void ReadDataHandler::appendLocked(int taskType, QVariantMap request)
{
    request.insert(TaskType::Key, taskType);
    const TaskType::Rule& rule = TaskType::Rules[taskType];
    if (rule.marksNewest) {
        m_lastTaskType = taskType;
        if (rule.checksLayer)
            m_lastLayerID = intOf(request, LayerKey);
    }
    queueLocked(std::move(request));
}

void ReadDataHandler::queueLocked(QVariantMap request)
{
    const int taskType = TaskType::of(request);
    if (m_device) {
        request.insert(WritesKey, qulonglong(m_device->userWrites()));
        // Counted when asked: a read asked before it may be answered after.
        if (TaskType::Rules[taskType].kind == TaskType::Kind::Write)
            m_device->noteUserWrite();
    }
    if (TaskType::Rules[taskType].kind == TaskType::Kind::PageRead && !displaceSameReadLocked(request))
        return;
    m_queue.append({request, m_device, TaskEffects::of(taskType), {}});
}

// A read asked again is not needed while the same read waits, or is served
// where the device is now: that one answers (and a waiting one keeps its
// progress, which a read asked again does not show). A read asked anew
// takes a waiting one's place.
bool ReadDataHandler::displaceSameReadLocked(const QVariantMap& request)
{
    const QVariantMap asked = askedOf(request);
    const auto same = [this, &asked](const Request& waiting) {
        return waiting.device == m_device && askedOf(waiting.map) == asked;
    };
    const QList<Request>& waiting = m_queue.requests();
    if (request.value(AskedAgainKey).toBool()
        && (servedHereLocked(asked) || std::any_of(waiting.cbegin(), waiting.cend(), same)))
        return false;
    m_queue.take(same);
    return true;
}

// Its answer will stand: it began where the device is, after every write
// the user asked. (The read whose answer asks again never is.)
bool ReadDataHandler::servedHereLocked(const QVariantMap& asked) const
{
    return std::any_of(m_inUse.cbegin(), m_inUse.cend(), [this, &asked](const InUse& use) {
        return use.device == m_device && askedOf(use.served) == asked
            && use.served.value(EntryKey).toULongLong() == m_device->entryCount()
            && use.served.value(WritesKey).toULongLong() == m_device->userWrites();
    });
}

bool ReadDataHandler::isNewestLocked(int taskType, int layerId) const
{
    return m_lastTaskType == taskType && (!TaskType::Rules[taskType].checksLayer || m_lastLayerID == layerId);
}

bool ReadDataHandler::isWantedLocked(int taskType, int layerId) const
{
    return !TaskType::Rules[taskType].servedOnlyIfNewest || isNewestLocked(taskType, layerId);
}

bool ReadDataHandler::isQueuedLocked(int taskType) const
{
    if (m_inService && m_curTaskType == taskType)
        return true;
    const QList<Request>& queued = m_queue.requests();
    return std::any_of(queued.cbegin(), queued.cend(),
                       [taskType](const Request& request) { return request.taskType() == taskType; });
}

bool ReadDataHandler::stillNewest(int taskType, int layerId)
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    return isNewestLocked(taskType, layerId);
}

// Asked again, the request keeps its place among the marks: it was the
// newest, or its kind is served whatever is newer.
void ReadDataHandler::emitUnlessWritten(int taskType, int layerId, std::function<void()> emitAnswer)
{
    const QPointer<BaseDevice> device(m_servedDevice);
    QVariantMap request = servedRequest;
    request.insert(AskedAgainKey, true);
    const RequestEffect effect = TaskEffects::of(taskType);
    const quint64 heard = device ? device->reportsHeard() : 0;
    auto judge = [this, device, request, effect, taskType, layerId, emitAnswer = std::move(emitAnswer)] {
        if (!device
            || (device->userWrites() == request.value(WritesKey).toULongLong()
                && effect.answerStands(request.value(EntryKey).toULongLong(), device->entryCount()))) {
            qCDebug(lcEngine) << "shown: task type" << taskType;
            emitAnswer();
            return;
        }
        bool dropped = false;
        {
            const std::lock_guard<std::mutex> locker(m_mutex);
            if (!isWantedLocked(taskType, layerId))
                return;
            // Whoever awaits an answer hears that none comes.
            dropped = device != m_device;
            if (dropped && TaskType::Rules[taskType].kind != TaskType::Kind::AwaitedRead)
                return;
            if (!dropped)
                queueLocked(request);
        }
        if (dropped)
            reportDropped({{request, device, effect, {}}}, tr("The device changed before the request was served."));
        m_workChanged.notify_all();
    };
    // A switch the device reported before the answer may not be decoded yet.
    runOnThreadOf(this, [this, device, heard, effect, judge = std::move(judge)] {
        if (device && effect.ofConfiguration())
            device->afterReportsDecoded(heard, this, judge);
        else
            judge();
    });
}

void ReadDataHandler::run()
{
    BaseDevice::setBetweenRecords([this] { serveBetweenRecords(); });
    while (waitForWork()) {
        if (serveNext())
            QThread::msleep(DataEngineTiming::current().requestPauseMs);
        // Whoever waits for the queue to be served (finishQueued) looks again.
        m_workChanged.notify_all();
    }
}

// Idle and paused, the worker sleeps until a setter or a change of its flags
// wakes it: an idle engine costs no wake-ups.
bool ReadDataHandler::waitForWork()
{
    std::unique_lock<std::mutex> locker(m_mutex);
    for (;;) {
        m_workChanged.wait(locker, [this] { return !m_isRunning || (!m_stopTask && !m_queue.isEmpty()); });
        if (!m_isRunning || std::chrono::steady_clock::now() >= m_pausedUntil)
            return m_isRunning;
        m_workChanged.wait_until(locker, m_pausedUntil, [this] { return !m_isRunning; });
    }
}

// The request is taken off the queue while it is served, so emptying the
// queue meanwhile can never take a later request for it. A displaced request
// costs no pause, so a burst of them clears at once.
bool ReadDataHandler::serveNext()
{
    std::unique_lock<std::mutex> locker(m_mutex);
    if (m_queue.isEmpty())
        return false;
    return serve(locker, m_queue.take(0));
}

// Served between the records or parts of another, a request leaves that
// one's state as it found it.
bool ReadDataHandler::serve(std::unique_lock<std::mutex>& locker, const Request& request)
{
    const int taskType = request.taskType();
    const int outerType = m_curTaskType;
    m_curTaskType = taskType;
    if (TaskType::Rules[taskType].servedOnlyIfNewest && !isNewestLocked(taskType, intOf(request.map, LayerKey))) {
        m_curTaskType = m_inService ? outerType : taskType;
        locker.unlock();
        return false;
    }
    const bool outermost = !m_inService;
    m_inService = true;
    // The device settles before its versions are read; what the user asks
    // meanwhile is served, not held up behind the wait.
    if (taskType == TaskType::FwVersion) {
        locker.unlock();
        restBetweenParts(DataEngineTiming::current().fwVersionDelayMs);
        locker.lock();
    }
    // The device is fixed for the whole request only now, so that releasing
    // it during the wait above costs no waiting. A switch meanwhile drops a
    // page's request; a device's own request runs on its device, while it is
    // there.
    BaseDevice* const madeFor = request.device.data();
    const bool own = TaskType::Rules[taskType].kind == TaskType::Kind::DeviceRead;
    const bool foreign = own ? !madeFor : madeFor != m_device;
    BaseDevice* const outerDevice = m_servedDevice;
    const DeviceIdentity outerIdentity = m_served;
    m_servedDevice = foreign ? nullptr : madeFor;
    m_served = m_cached;
    QVariantMap served = request.map;
    if (m_servedDevice)
        served.insert(EntryKey, m_servedDevice->entryCount());
    m_inUse.push_back({m_servedDevice, served});
    locker.unlock();

    if (foreign)
        reportDropped({request}, tr("The device changed before the request was served."));
    else {
        const QVariantMap outerRequest = std::exchange(servedRequest, served);
        qCDebug(lcEngine) << "served: task type" << taskType;
        Handlers[taskType](*this, request.map);
        servedRequest = outerRequest;
    }

    locker.lock();
    m_inUse.pop_back();
    BaseDevice* freed = nullptr;
    const auto released = std::find(m_releasing.begin(), m_releasing.end(), m_servedDevice);
    if (released != m_releasing.end() && !inUseLocked(*released)) {
        freed = *released;
        m_releasing.erase(released);
    }
    m_servedDevice = outerDevice;
    m_served = outerIdentity;
    m_curTaskType = outermost ? taskType : outerType;
    m_inService = !outermost;
    locker.unlock();
    if (freed)
        answer(&ReadDataHandler::deviceFreed, freed);
    return !foreign;
}

// Between two records, what waited as the gap opened is served, no more:
// requests that keep coming (a device's flood of reports) wait for the next
// gap instead of holding the read.
void ReadDataHandler::serveBetweenRecords()
{
    int waiting = 0;
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        waiting = m_queue.requests().size();
    }
    serveBetween(std::chrono::steady_clock::time_point::max(), waiting);
}

void ReadDataHandler::serveBetween(std::chrono::steady_clock::time_point until, int most)
{
    if (m_servingBetween)
        return;
    m_servingBetween = true;
    const BaseDevice::ServedInGap served;
    for (int served = 0; served < most && std::chrono::steady_clock::now() < until; ++served) {
        std::unique_lock<std::mutex> locker(m_mutex);
        const int next = nextBetweenLocked();
        if (next < 0)
            break;
        const Request request = m_queue.take(next);
        if (serve(locker, request)) {
            noteServedBetween(request);
            QThread::msleep(DataEngineTiming::current().requestPauseMs);
        }
    }
    m_servingBetween = false;
}

int ReadDataHandler::nextBetweenLocked()
{
    return mayServeLocked() ? m_queue.nextInGap() : -1;
}

// On the worker, which alone sets the run.
void ReadDataHandler::noteServedBetween(const Request& request)
{
    if (request.device != m_queue.runDevice())
        return;
    if (m_queue.run() == Run::Read && request.effect.touchesAny())
        m_runner.readAgain(request.effect);
    else if (m_queue.run() == Run::Write && request.effect.byDevice())
        m_runner.stop(switchedDuringWrite());
}

bool ReadDataHandler::mayServeLocked() const
{
    return m_isRunning && !m_stopTask && std::chrono::steady_clock::now() >= m_pausedUntil;
}

// The rest keeps to its length however much comes in meanwhile.
void ReadDataHandler::restBetweenParts(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        serveBetween(until);
        std::unique_lock<std::mutex> locker(m_mutex);
        const bool woken =
            m_workChanged.wait_until(locker, until, [this] { return !m_isRunning || nextBetweenLocked() >= 0; });
        if (!woken || !m_isRunning || std::chrono::steady_clock::now() >= until)
            return;
    }
}

void ReadDataHandler::setReadKeyInfoList(const QVariantList& keyList, int layerId)
{
    enqueue(TaskType::KeyInfoList, {{KeyListKey, keyList}, {LayerKey, layerId}});
}

void ReadDataHandler::setReadTriggerInfoList(const QVariantList& keyList)
{
    enqueue(TaskType::TriggerInfoList, {{KeyListKey, keyList}});
}

void ReadDataHandler::setDynamicLightList()
{
    enqueue(TaskType::DynamicLightList);
}

void ReadDataHandler::setFixedLightList()
{
    enqueue(TaskType::FixedLightList);
}

void ReadDataHandler::setReadTypeToMacroInfo()
{
    enqueue(TaskType::MacroInfoList);
}

void ReadDataHandler::setReadTypeToMacro(int macroId)
{
    enqueue(TaskType::Macro, {{MacroIdKey, macroId}});
}

void ReadDataHandler::setReadTypeAsGetMacros(const QVariantList& macroIds)
{
    enqueue(TaskType::Macros, {{MacroIdsKey, macroIds}});
}

void ReadDataHandler::setReadTypeToPerformanceMode()
{
    enqueue(TaskType::PerformanceMode);
}

void ReadDataHandler::setReadKBSetInfo()
{
    enqueue(TaskType::KBSetInfo);
}

void ReadDataHandler::setInDemoMode()
{
    enqueue(TaskType::InDemoMode);
}

void ReadDataHandler::setExitDemoMode()
{
    enqueue(TaskType::ExitDemoMode);
}

void ReadDataHandler::setReadTypeToFwVersion()
{
    enqueue(TaskType::FwVersion);
}

void ReadDataHandler::setWASDShake(int shake)
{
    enqueue(TaskType::SetWASDShake, {{WasdShakeKey, shake}});
}

void ReadDataHandler::setReadWASDShake()
{
    enqueue(TaskType::WASDShake);
}

void ReadDataHandler::setReadConfigInfo()
{
    enqueue(TaskType::ConfigInfo);
}

void ReadDataHandler::setReadTypeAsGetRemapConfig()
{
    enqueue(TaskType::RemapConfig);
}

void ReadDataHandler::setReadCurConfigInfo()
{
    enqueue(TaskType::CurConfigInfo);
}

void ReadDataHandler::setWriteCurConfigInfo(int config)
{
    enqueue(TaskType::SetCurConfig, {{CurConfigKey, config}});
}

void ReadDataHandler::setReadTypeToGetCurLightModel()
{
    enqueue(TaskType::CurLightModel);
}

void ReadDataHandler::setReadTypeToGetFixedCustomLightNum()
{
    enqueue(TaskType::FixedCustomLightNum);
}

void ReadDataHandler::setReadCurDPIListInfo()
{
    enqueue(TaskType::CurDPIListInfo);
}

void ReadDataHandler::setReadMsSetInfo()
{
    enqueue(TaskType::MsSetInfo);
}

void ReadDataHandler::setReadMsPerformanceInfo()
{
    enqueue(TaskType::MsPerformanceInfo);
}

void ReadDataHandler::setReadMsParameterInfo()
{
    enqueue(TaskType::MsParameterInfo);
}

void ReadDataHandler::setReadDPICurLevelInfo()
{
    enqueue(TaskType::CurDPILevelInfo);
}

void ReadDataHandler::setReadDPIKeyList(const QVariantList& keyList, int layerId)
{
    enqueue(TaskType::DPIKeyInfoList, {{KeyListKey, keyList}, {LayerKey, layerId}});
}

void ReadDataHandler::setReadTypeAsGetGlobalRTConfigID()
{
    enqueue(TaskType::GetGlobalRTConfigID);
}

void ReadDataHandler::setReadTypeAsSetGlobalRTConfigID(int id)
{
    enqueue(TaskType::SetGlobalRTConfigID, {{IdKey, id}});
}

void ReadDataHandler::setReadDeviceData(const QString& fileName)
{
    if (!refusedWhileTakenOver(getDevice(), &ReadDataHandler::readDataError, false))
        enqueue(TaskType::ReadDeviceData, {{FileNameKey, fileName}});
}

void ReadDataHandler::setWriteCloudConfig(const QVariantMap& deviceData)
{
    enqueueProfileWrite(TaskType::WriteCloudConfig, deviceData);
}

void ReadDataHandler::setWriteLocalConfig(const QVariantMap& deviceData)
{
    enqueueProfileWrite(TaskType::WriteLocalConfig, deviceData);
}

// One profile write at a time: a second one asked meanwhile would overwrite
// the first, and both would end in a success.
void ReadDataHandler::enqueueProfileWrite(int taskType, const QVariantMap& deviceData)
{
    if (refusedWhileTakenOver(getDevice(), &ReadDataHandler::writeDataError, true))
        return;
    bool writing = false;
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        writing = (m_inService && m_queue.run() == Run::Write) || profileWriteQueuedLocked();
        if (!writing)
            appendLocked(taskType, {{DeviceDataKey, deviceData}});
    }
    if (writing)
        answer(&ReadDataHandler::forwardedWriteError,
               tr("A profile is still being written to the device; the new one was not written. "
                  "Try again when it is done."));
    else
        m_workChanged.notify_all();
}

void ReadDataHandler::setReadTypeAsGetDgCurLightModel(int lightType)
{
    enqueue(TaskType::DgCurLightModel, {{LightTypeKey, lightType}});
}

void ReadDataHandler::setReadTypeAsGetDgLightModelInfo(int id, int lightType)
{
    enqueue(TaskType::DgLightModelInfo, {{IdKey, id}, {LightTypeKey, lightType}});
}

void ReadDataHandler::setReadTypeAsGetSingleDgLightModelInfo(int id)
{
    enqueue(TaskType::SingleDgLightModelInfo, {{IdKey, id}});
}

void ReadDataHandler::setReadTypeAsGetImageName()
{
    enqueue(TaskType::ImageName);
}

void ReadDataHandler::setReadTypeAsGetPlayOrderList()
{
    enqueue(TaskType::PlayOrderList);
}

void ReadDataHandler::setReadTypeAsGetScreenTimeList()
{
    enqueue(TaskType::ScreenTimeList);
}

void ReadDataHandler::setReadScreenBackground()
{
    enqueue(TaskType::ScreenBackground);
}

void ReadDataHandler::setReadTypeToGetBacklightSwitch()
{
    enqueue(TaskType::BacklightSwitch);
}

void ReadDataHandler::setReadStSetInfo()
{
    enqueue(TaskType::StSetInfo);
}

void ReadDataHandler::setReadRollerKeyInfoList()
{
    enqueue(TaskType::RollerKeyInfoList);
}

void ReadDataHandler::setReadHpSetInfo()
{
    enqueue(TaskType::HpSetInfo);
}

void ReadDataHandler::setReadMsCrossInfo()
{
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        if (isQueuedLocked(TaskType::MsCrossInfo)) {
            qDebug() << "ReadDataHandler::setReadMsCrossInfo ignored, task already queued";
            return;
        }
        appendLocked(TaskType::MsCrossInfo, QVariantMap());
    }
    m_workChanged.notify_all();
}

void ReadDataHandler::setWriteTask(QVariantMap dataMap, int writeType)
{
    if (writeType == CloudWriteType)
        setWriteCloudConfig(dataMap);
    else if (writeType == LocalWriteType)
        setWriteLocalConfig(dataMap);
}

void ReadDataHandler::getDeviceData(QString fileName)
{
    if (refusedWhileTakenOver(getDevice(), &ReadDataHandler::readDataError, false))
        return;
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_queue.append({{{TaskType::Key, TaskType::ReadDeviceData}, {FileNameKey, fileName}},
                        m_device,
                        TaskEffects::of(TaskType::ReadDeviceData),
                        {}});
    }
    m_workChanged.notify_all();
}

void ReadDataHandler::setReadOverviewInfo(BaseDevice* device, const OverviewReadPlan& plan)
{
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        // Made for the overview's device, it never runs on another one.
        QVariantMap request {{TaskType::Key, TaskType::OverviewInfo}, {PlanKey, QVariant::fromValue(plan)}};
        if (device)
            request.insert(WritesKey, qulonglong(device->userWrites()));
        m_queue.append({request,
                        device,
                        TaskEffects::of(TaskType::OverviewInfo),
                        {}});
    }
    m_workChanged.notify_all();
}

// The overview waits for its answer, even without a device.
// Its rows come from one configuration: gathered again when the device
// object moved during the gather.
void ReadDataHandler::getOverviewInfo(const OverviewReadPlan& plan)
{
    if (!m_servedDevice) {
        answer(&ReadDataHandler::emitOverviewInfoChanged, OverviewReads::failed(plan, tr("No device is connected.")));
        return;
    }
    answerUnlessWritten(TaskType::OverviewInfo, 0, &ReadDataHandler::emitOverviewInfoChanged,
                        OverviewReads::gather(*m_servedDevice, plan));
}
