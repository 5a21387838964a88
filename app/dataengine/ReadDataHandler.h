#pragma once

#include "OverviewReads.h"
#include "RequestQueue.h"
#include "TaskInitializer.h"
#include "TaskType.h"
#include "transport/ThreadHandOff.h"

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QVariantMap>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

class BaseDevice;

// The device-data engine: serves the pages' reads, a few writes, and the
// whole-profile reads and writes against the current device on a worker
// thread, so that slow device exchanges never block the user interface.
//
// The setters run on the GUI thread, where the engine object stays: each
// queues a request keyed by its task type and, for most types, marks that
// type as the newest requested. The worker takes the requests oldest first,
// drops those a newer request of another kind has displaced, serves the rest
// one at a time, and answers through the signals, which it emits on the GUI
// thread (answer). A reader whose request was displaced while it talked to
// the device keeps its stale result to itself. Every listed
// device's own requests (what its report decoders need, the work the window
// hands it) are queued here too and run on that device, in turn.
//
// What the user waits for comes before what reads in the background: while
// a request reads a list record by record, or a whole-profile run goes from
// part to part, the requests queued meanwhile (all but another profile run)
// are served between two records or parts, and the long read then goes on
// where it stopped. A whole-profile run stays whole: while one writes a
// profile, only reads go between its parts, and the writes and configuration
// switches asked for its device (with what was asked for it after them) wait
// for its end, in order, so every part goes to the configuration it started
// on; while one reads a profile, the configuration switches asked for its
// device (with what was asked after them) wait for its end, the parts a
// write served between them may have changed are read again before it ends,
// and a switch the device makes stops it with no profile made.
class ReadDataHandler : public QThread
{
    Q_OBJECT
public:
    explicit ReadDataHandler(QObject* parent = nullptr);
    // Ends the worker after the request in service and waits for it.
    ~ReadDataHandler() override;

    // Ends the worker after the request in service; does not wait.
    void stopService();

    // How far a profile write got: parts written of total, on deviceName.
    struct WriteProgress
    {
        QString deviceName;
        int written = 0;
        int total = 0;

        bool whole() const { return written >= total; }
    };
    // At the program's end, the window gone: the reads that wait are
    // dropped at once; what else is queued is served (a profile write in
    // progress ends whole) until only the stop margin of deadline is left,
    // then the run in progress stops after its part; the worker's end (the
    // destructor) keeps to the same deadline. Returns how far the write it
    // had to stop got.
    std::optional<WriteProgress> finishBy(QDeadlineTimer deadline);
    // The profile runs queued are dropped and the one in progress ends
    // after its part in progress, all told why.
    void abandonRuns(const QString& why);
    // Drops every request that waits and changes nothing on its device
    // (page reads, profile reads, the devices' own reads); whoever waits for
    // one is told why.
    void dropReads(const QString& why);
    // Whether a profile write waits or runs.
    bool writingProfile() const;
    // true pauses the worker once the request in service is done. false
    // resumes it and drops the page reads that waited meanwhile; queued
    // writes and profile runs are still served.
    void setStopTask(const bool& stop);
    // Drops the page reads that wait; queued writes and profile runs stay.
    void dropPageReads();
    // The worker serves nothing more for ms after the request in service,
    // giving a struggling device a moment; the caller does not wait.
    void pauseFor(int ms);
    // The task types of the requests that wait, oldest first.
    QList<int> queuedTaskTypes() const;
    // Whether a request waits or is in service (the wait before a
    // firmware-version read included).
    bool busy() const;
    // Makes device the current device, serves it and caches its identity; a
    // request in service goes on with what it has. Null releases the current
    // device.
    void setDevice(BaseDevice* device);
    // To be called before a device object is deleted. The engine stops
    // serving it and drops every request queued for it (a profile run among
    // them is answered with an error), and lets go of it when it is the
    // current device. Returns at once: true when no request uses the device
    // any more; otherwise deviceFreed(device) follows once the request in
    // service is done with it. Requests that follow find no device.
    bool releaseDevice(BaseDevice* device);
    BaseDevice* getDevice();
    // Serves device's own requests from now on, until it is released: its
    // request runner (BaseDevice::runRequest) brings them here, the reads its
    // report decoders ask for among them. They run on the worker, in turn
    // with the pages' requests, on that device whatever the page's device is.
    // Every listed device is served.
    void serveDevice(BaseDevice* device);
    // Runs job on the worker for device, as effect says it acts; dropped
    // unrun when the device is released first.
    void runForDevice(BaseDevice* device, std::function<void()> job, const RequestEffect& effect);
    // For work that takes devices over (DeviceTakeOver holds them): start
    // runs on this object's thread once no profile run on any of them is in
    // service, at once when none is given, or when the wait goes unserved.
    void afterRuns(const QList<BaseDevice*>& devices, std::function<void()> start);
    // The runner of this engine's whole-profile reads and writes; the task
    // lists add to it while a run is prepared.
    TaskInitializer& taskRunner() { return m_runner; }

    // The request setters, one per task type.
    void setReadKeyInfoList(const QVariantList& keyList, int layerId);
    void setReadTriggerInfoList(const QVariantList& keyList);
    void setDynamicLightList();
    void setFixedLightList();
    void setReadTypeToMacroInfo();
    void setReadTypeToMacro(int macroId);
    void setReadTypeAsGetMacros(const QVariantList& macroIds);
    void setReadTypeToPerformanceMode();
    void setReadKBSetInfo();
    void setInDemoMode();
    void setExitDemoMode();
    void setReadTypeToFwVersion();
    void setWASDShake(int shake);
    void setReadWASDShake();
    void setReadConfigInfo();
    void setReadTypeAsGetRemapConfig();
    void setReadCurConfigInfo();
    void setWriteCurConfigInfo(int config);
    void setReadTypeToGetCurLightModel();
    void setReadTypeToGetFixedCustomLightNum();
    void setReadCurDPIListInfo();
    void setReadMsSetInfo();
    void setReadMsPerformanceInfo();
    void setReadMsParameterInfo();
    void setReadDPICurLevelInfo();
    void setReadDPIKeyList(const QVariantList& keyList, int layerId);
    void setReadTypeAsGetGlobalRTConfigID();
    void setReadTypeAsSetGlobalRTConfigID(int id);
    void setReadDeviceData(const QString& fileName);
    void setWriteCloudConfig(const QVariantMap& deviceData);
    void setWriteLocalConfig(const QVariantMap& deviceData);
    void setReadTypeAsGetDgCurLightModel(int lightType);
    void setReadTypeAsGetDgLightModelInfo(int id, int lightType);
    void setReadTypeAsGetSingleDgLightModelInfo(int id);
    void setReadTypeAsGetImageName();
    void setReadTypeAsGetPlayOrderList();
    void setReadTypeAsGetScreenTimeList();
    void setReadScreenBackground();
    void setReadTypeToGetBacklightSwitch();
    void setReadStSetInfo();
    void setReadRollerKeyInfoList();
    void setReadHpSetInfo();
    // Queues nothing while one is waiting or in service.
    void setReadMsCrossInfo();
    // Everything the overview shows of device, as plan says; answered on
    // emitOverviewInfoChanged, with a failure when device is not the current
    // device by the time it is served.
    void setReadOverviewInfo(BaseDevice* device, const OverviewReadPlan& plan);

    // Whether the support map sets flag (present and true), and whether map
    // holds key: the tests of the profile tasks.
    static bool isSupported(const QString& key, const QVariantMap& supportMap);
    static bool containsKey(const QString& key, const QVariantMap& map);

    // A whole profile to write into the device: write type 0 came from the
    // cloud, 1 from a local file; any other type is ignored.
    void setWriteTask(QVariantMap dataMap, int writeType);
    // The configuration translator's whole-profile read. It is served on the
    // worker like every request, beside the pages' reads without displacing
    // them; the profile arrives through emitReadDeviceData with fileName.
    void getDeviceData(QString fileName);

signals:
    void emitKeyInfoListChanged(QVariantMap retMap);
    void emitRollerKeyInfoListChanged(QVariantMap retMap);
    void emitTriggerInfoListChanged(QVariantMap retMap);
    void emitDynamicLightListChanged(QVariantMap retMap);
    void emitFixedLightListChanged(QVariantMap retMap);
    void emitMacroInfoListChanged(QVariantMap retMap);
    void emitMacroChanged(QVariantMap retMap);
    void emitGetMacros(QVariantMap retMap);
    void emitPerformanceModeChanged(QVariantMap retMap);
    void emitFwVersionChanged(QVariantMap retMap);
    void emitKBSetInfoListChanged(QVariantMap retMap);
    void emitWASDShakeChanged(QVariantMap retMap);
    void emitConfigInfoChanged(QVariantMap retMap);
    void emitRemapConfigChanged(QVariantMap retMap);
    void emitCurConfigInfoChanged(QVariantMap retMap);
    void emitCurLightModelChanged(QVariantMap retMap);
    void emitFixedCustomLightNum(int num);
    void emitCurDPIListInfoChanged(QVariantMap retMap);
    void emitMsSetInfoListChanged(QVariantMap retMap);
    void emitStSetInfoListChanged(QVariantMap retMap);
    void emitHpSetInfoListChanged(QVariantMap retMap);
    void emitMsPerformanceChanged(QVariantMap retMap);
    void emitMsParameterChanged(QVariantMap retMap);
    void emitCurDPILevelInfoChanged(QVariantMap retMap);
    void emitDPIKeyInfoListChanged(QVariantMap retMap);
    void emitGetGlobalRTConfigID(QVariantMap retMap);
    void emitSetGlobalRTConfigID();
    void emitGetDgLightModelInfo(QVariantMap retMap);
    void emitGetSingleDgLightModelInfo(QVariantMap retMap);
    void emitGetDgCurLightModel(QVariantMap retMap);
    void emitGetImageName(QVariantMap retMap);
    void emitGetPlayOrderList(QVariantMap retMap);
    void emitGetScreenTimeList(QVariantMap retMap);
    void emitGetScreenBackGround(QVariantMap retMap);
    void emitGetBacklightSwitch(QVariantMap retMap);
    void emitGetMsCrossInfoChanged(QVariantMap retMap);
    // The answer to setReadOverviewInfo (see OverviewReads).
    void emitOverviewInfoChanged(QVariantMap retMap);
    void emitReadDeviceData(QVariantMap retMap, QString fileName);
    void readProgressChanged(int percent, QString msg);
    void readDataError(QString msg);
    void writeProgressChanged(int percent, QString msg, int writeType);
    // A whole-profile write failed.
    void writeDataError(QString msg);
    // A profile write on deviceName ended, whole or not: written of total
    // parts reached the device; 0 of 0 for one that never started.
    void profileWriteEnded(QString deviceName, int written, int total);
    // A profile write left out count key assignments the device cannot hold.
    void keyMapsSkipped(int count);
    // One of the single writes the pages forward (demo mode, WASD shake,
    // profile switch) was refused or dropped; a profile write goes on.
    void forwardedWriteError(QString msg);
    // A device released while a request used it is no longer used: it may
    // be deleted now.
    void deviceFreed(BaseDevice* device);

protected:
    void run() override;

private:
    // What the handlers read of the device information.
    struct DeviceIdentity
    {
        QString deviceName;
        QString connectType;
        int chipType = 0;
        int deviceType = 0;
        int oldDeviceType = 0;
        QString oldName;

        static DeviceIdentity of(const QVariantMap& info);
    };
    using Handler = void (*)(ReadDataHandler& engine, const QVariantMap& request);
    static const Handler Handlers[TaskType::Count];

    using Request = RequestQueue::Request;
    using ErrorSignal = void (ReadDataHandler::*)(QString);
    using Run = RequestQueue::Run;

    // Queueing, under m_mutex.
    void enqueue(int taskType, QVariantMap request = QVariantMap());
    // Refused, with a notice, while another profile write waits or runs.
    void enqueueProfileWrite(int taskType, const QVariantMap& deviceData);
    // Marks the newest request and queues it (queueLocked).
    void appendLocked(int taskType, QVariantMap request);
    // Stamps request with the device's count of user writes and queues it.
    // A page read takes the place of the same read still waiting: a read
    // asked again after a move or a write and the page's own reload are one
    // read.
    void queueLocked(QVariantMap request);
    // Takes out the same page read waiting; false: request is not needed.
    bool displaceSameReadLocked(const QVariantMap& request);
    bool servedHereLocked(const QVariantMap& asked) const;
    // Takes out the page requests made for another device than the current
    // one, and the requests of every device that is gone.
    QList<Request> takeForeignLocked();
    // Takes out every request made for device.
    QList<Request> takeOfDeviceLocked(const BaseDevice* device);
    bool isNewestLocked(int taskType, int layerId) const;
    // Whether a served request of this kind is still wanted: it is the
    // newest, or its kind is served even when displaced.
    bool isWantedLocked(int taskType, int layerId) const;
    bool isQueuedLocked(int taskType) const;
    // Tells whoever waits for a profile, or for a single write, that its
    // request was dropped; page reads are dropped silently.
    void reportDropped(const QList<Request>& requests, const QString& message);
    // Wakes the worker for a change of the queue or of its flags.
    void setFlag(std::atomic<bool>& flag, bool value);

    // The worker's side. Sleeps until a request may be served; false when
    // the engine stops.
    bool waitForWork();
    // Serves the request at the head of the queue, if any; false when the
    // worker goes on at once (after a displaced or dropped request).
    bool serveNext();
    // Serves request, taken off the queue under locker, which it releases;
    // false when it was displaced or dropped unserved.
    bool serve(std::unique_lock<std::mutex>& locker, const Request& request);
    // Between two records of a list read or two parts of a profile run: the
    // requests waiting that may go first are served now, until until or
    // most of them. One level deep: what they read themselves lets nothing
    // in between.
    void serveBetween(std::chrono::steady_clock::time_point until, int most = std::numeric_limits<int>::max());
    void serveBetweenRecords();
    // A pause spent serving what comes in: after a part of a profile run,
    // and before the firmware versions are read.
    void restBetweenParts(int ms);
    // The index of a waiting request that may be served between two parts
    // or records; -1 when none.
    int nextBetweenLocked();
    // Whether a profile run for device is refused, as work that takes it
    // over holds it; told on reportError.
    bool refusedWhileTakenOver(BaseDevice* device, ErrorSignal reportError, bool write);
    // A request served between two parts of a profile read marks the parts
    // it changed, to be read again; a switch the device made during a
    // profile write stops it.
    void noteServedBetween(const Request& request);
    bool mayServeLocked() const;
    bool writingProfileLocked() const;
    bool profileWriteQueuedLocked() const;
    // Waits until what is queued is served; false when deadline came first.
    bool finishQueued(QDeadlineTimer deadline);
    // The device the requests in service use (those served in between
    // included) is device.
    bool inUseLocked(const BaseDevice* device) const;
    // After a reader's device calls: whether its request is still the newest.
    bool stillNewest(int taskType, int layerId = 0);
    // A plain reader: what read answers with the served device, emitted on
    // signal when the request is still the newest of its kind (and layer).
    template<typename Read, typename Signal>
    void readIfNewest(int taskType, Read read, Signal signal, int layerId = 0)
    {
        if (!m_servedDevice)
            return;
        const auto result = read(*m_servedDevice);
        if (stillNewest(taskType, layerId))
            answerUnlessWritten(taskType, layerId, signal, result);
    }
    // Emits signal with values on the GUI thread, unless the user wrote to
    // the device after the read was asked, or the device object left the
    // configuration or area it was in as the read began (its entry count
    // moved): then the read is asked again, while it is still wanted, so
    // that no older value overwrites the one written and no page shows
    // values of a configuration the device has left.
    template<typename... Params, typename... Values>
    void answerUnlessWritten(int taskType, int layerId, void (ReadDataHandler::*signal)(Params...), Values&&... values)
    {
        emitUnlessWritten(taskType, layerId, emission(signal, std::forward<Values>(values)...));
    }
    void emitUnlessWritten(int taskType, int layerId, std::function<void()> emitAnswer);
    // Emits signal with values on the engine's own (GUI) thread, where its
    // receivers are: at once when called there, otherwise posted in order.
    // Every answer the worker gives goes out through here, so that what the
    // worker made is seen handed over to the GUI thread (invokeOrdered).
    template<typename... Params, typename... Values>
    void answer(void (ReadDataHandler::*signal)(Params...), Values&&... values)
    {
        runOnThreadOf(this, emission(signal, std::forward<Values>(values)...));
    }
    // What emits signal with copies of values, wherever it runs.
    template<typename... Params, typename... Values>
    std::function<void()> emission(void (ReadDataHandler::*signal)(Params...), Values&&... values)
    {
        return [this, signal, arguments = std::make_tuple(std::decay_t<Params>(std::forward<Values>(values))...)] {
            std::apply([this, signal](const auto&... argument) { emit(this->*signal)(argument...); }, arguments);
        };
    }
    // A single write a page forwards; a refusal is told on forwardedWriteError.
    template<typename Write>
    void forwardWrite(Write write, const char* refusal);

    // The request handlers: the device as it was when the request was taken
    // is m_servedDevice (null without a device), its identity m_served.
    // Keyboard pages and those of every device.
    void getKeyInfoList(const QVariantList& keyList, int layerId);
    void getTriggerInfoList(const QVariantList& keyList);
    void getDynamicLightList();
    void getFixedLightList();
    void getMacroInfoList();
    void getMacro(int macroId);
    // A read asked again after a user's write shows no progress: the first
    // one showed it to the end.
    void readMacros(const QVariantList& macroIds, bool askedAgain);
    void getPerformanceMode();
    void getKBSetInfo();
    void setDemoMode();
    void setExitDemoModeFuc();
    void getFwVersion();
    void setWASDShakeFuc(int shake);
    void getWASDShake();
    void getConfigInfo();
    void getRemapConfig();
    void getCurConfigInfo();
    void setCurConfigInfoFuc(int config);
    void getCurLightModel();
    void getFixedCustomLightNum();
    void getCurDPIListInfo();
    // Mouse pages, the further keyboard reads and the receiver.
    void getMsSetInfo();
    void getMsPerformanceInfo();
    void getReadMsParameterInfo();
    void getCurDPILevelInfo();
    void getDPIKeyInfoList(const QVariantList& keyList, int layerId);
    void readGlobalRTConfigID();
    void writeGlobalRTConfigID(int id);
    void readBacklightSwitch();
    void getReadRollerKeyInfoList();
    void getMsCrossInfo();
    // Station and headset pages.
    void readDgCurLightModel(int lightType);
    void readDgLightModelInfo(int id, int lightType);
    void readDgSingleLightModelInfo(int id);
    void readImageName();
    void readPlayOrderList();
    void readScreenTimeList();
    void readScreenBackGround();
    void getStSetInfo();
    void getHpSetInfo();
    // The overview.
    void getOverviewInfo(const OverviewReadPlan& plan);

    // Whole-profile runs.
    void readDeviceProfile(const QString& fileName);
    void writeDeviceData(QVariantMap request);
    struct RunOutcome;
    // Prepares and executes one run when there is a device and the runner is
    // free; failures to start, and a run with nothing to do, are reported on
    // reportError.
    void runProfile(Run run, ErrorSignal reportError, const QString& nothingToDo,
                    const std::function<void(RunOutcome&)>& prepareAndStart);
    void setRun(Run run, BaseDevice* device);
    // The write in progress has written of total parts; its end is told.
    void noteWriteProgress(int written, int total);
    void tellWriteEnded();
    void initReadTaskInitializer(QVariantMap& map, const QString& fileName, RunOutcome& outcome);
    void initWriteTaskInitializer(QVariantMap request, RunOutcome& outcome);
    void resetInitializer();
    // The task lists per device kind.
    void initKeyboardReadTaskList();
    void initMouseReadTaskList();
    void initKeyboardWriteTaskList(QVariantMap request);
    void initMouseWriteTaskList(QVariantMap request);
    // A profile's key write: write, which counts the key assignments the
    // device cannot hold, and then tells the user how many it left out.
    using KeyWrite = std::function<bool(BaseDevice&, const QVariantMap& data, int& skipped)>;
    std::function<bool(BaseDevice&, const QVariantMap&)> reportingSkippedKeys(KeyWrite write);
    // What the user is told of a profile write that ended early (why), when
    // written of total parts had reached the device.
    static QString cutShort(const QString& why, int written, int total);
    // Why a profile write stopped when the device switched on its own.
    static QString switchedDuringWrite();
    // Why a profile read stopped when the device left its configuration.
    static QString switchedDuringRead();

    // The requests that wait, and the run whose gap they may go in.
    RequestQueue m_queue;
    std::atomic<bool> m_isRunning {true};
    std::atomic<bool> m_stopTask {false};
    // Until when the worker holds back (pauseFor).
    std::chrono::steady_clock::time_point m_pausedUntil;
    int m_lastTaskType = -1;
    int m_lastLayerID = 0;
    int m_curTaskType = -1;
    BaseDevice* m_device = nullptr;
    DeviceIdentity m_cached;
    // The request the worker took off the queue is in service; it uses
    // m_servedDevice until it is done.
    bool m_inService = false;
    BaseDevice* m_servedDevice = nullptr;
    DeviceIdentity m_served;
    // The requests in service, outermost first: their devices and the
    // requests as served (stamped with where the device was as their
    // service began); and the devices released meanwhile, told when freed.
    struct InUse
    {
        BaseDevice* device;
        QVariantMap served;
    };
    std::vector<InUse> m_inUse;
    std::vector<BaseDevice*> m_releasing;
    // The worker serves requests between the records or parts of another.
    bool m_servingBetween = false;
    // The profile write in progress, or the last one.
    WriteProgress m_lastWrite;
    // The end's deadline, once finishBy set it; the destructor keeps to it.
    std::optional<QDeadlineTimer> m_endBy;
    // Guards everything above but the two flags; held only for short steps,
    // never across a device call, a handler or a sleep. A std mutex, so that
    // the thread checker sees it.
    mutable std::mutex m_mutex;
    // Signalled when a request is queued, and when the engine pauses,
    // resumes or stops.
    std::condition_variable m_workChanged;
    TaskInitializer m_runner;
};
