#include "ReadDataHandler.h"

#include "DataEngineTiming.h"

#include "core/BaseDevice.h"

#include <QDebug>

#include <algorithm>

namespace {

const QString TaskTypeKey = QStringLiteral("TaskType");
const QString KeyListKey = QStringLiteral("Keylist");
const QString LayerKey = QStringLiteral("LayerID");
const QString MacroIdKey = QStringLiteral("MacroID");
const QString MacroIdsKey = QStringLiteral("MacroIds");
const QString WasdShakeKey = QStringLiteral("NewWasdShake");
const QString CurConfigKey = QStringLiteral("CurConfig");
const QString IdKey = QStringLiteral("ID");
const QString LightTypeKey = QStringLiteral("LightType");
const QString FileNameKey = QStringLiteral("FileName");
const QString DeviceDataKey = QStringLiteral("DeviceData");

constexpr int CloudWriteType = 0;
constexpr int LocalWriteType = 1;

int taskTypeOf(const QVariantMap& request)
{
    return request.value(TaskTypeKey).toInt();
}

int intOf(const QVariantMap& request, const QString& key)
{
    return request.value(key).toInt();
}

} // namespace

// How the worker calls each request's handler with the request's
// parameters; a missing parameter reads as 0 or empty.
const ReadDataHandler::Handler ReadDataHandler::Handlers[TaskType::Count] = {
    nullptr, // 0
    nullptr, // 1
    nullptr, // 2
    nullptr, // 3
    nullptr, // 4
    nullptr, // 5
    nullptr, // 6
    nullptr, // 7
    nullptr, // 8
    nullptr, // 9
    nullptr, // 10
    nullptr, // 11
    nullptr, // 12
    nullptr, // 13
    [](ReadDataHandler& engine, const QVariantMap&) { engine.getConfigInfo(); },
    [](ReadDataHandler& engine, const QVariantMap&) { engine.getRemapConfig(); },
    [](ReadDataHandler& engine, const QVariantMap&) { engine.getCurConfigInfo(); },
    [](ReadDataHandler& engine, const QVariantMap& r) { engine.setCurConfigInfoFuc(intOf(r, CurConfigKey)); },
    nullptr, // 18
    nullptr, // 19
    nullptr, // 20
    nullptr, // 21
    nullptr, // 22
    nullptr, // 23
    nullptr, // 24
    nullptr, // 25
    nullptr, // 26
    nullptr, // 27
    [](ReadDataHandler& engine, const QVariantMap& r) { engine.readDeviceProfile(r.value(FileNameKey).toString()); },
    // The whole request: its task type tells a cloud profile from a local one.
    [](ReadDataHandler& engine, const QVariantMap& r) { engine.writeDeviceData(r); },
    [](ReadDataHandler& engine, const QVariantMap& r) { engine.writeDeviceData(r); },
    nullptr, // 31
    nullptr, // 32
    nullptr, // 33
    nullptr, // 34
    nullptr, // 35
    nullptr, // 36
    nullptr, // 37
    nullptr, // 38
    nullptr, // 39
    nullptr, // 40
    nullptr, // 41
    nullptr, // 42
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
}

ReadDataHandler::~ReadDataHandler()
{
    m_isRunning = false;
    wait();
}

void ReadDataHandler::stopService()
{
    m_isRunning = false;
}

// Resuming forgets the page reads that waited: the pages ask again for what
// they still show. Writes and profile runs carry what the user asked for.
void ReadDataHandler::setStopTask(const bool& stop)
{
    m_stopTask = stop;
    if (stop)
        return;
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_requestList.erase(std::remove_if(m_requestList.begin(), m_requestList.end(),
                                       [](const QVariantMap& request) {
                                           return TaskType::Rules[taskTypeOf(request)].kind == TaskType::Kind::PageRead;
                                       }),
                        m_requestList.end());
}

void ReadDataHandler::setDevice(BaseDevice* device)
{
    if (!device) {
        releaseDevice(getDevice());
        return;
    }
    const DeviceIdentity identity = DeviceIdentity::of(device->getDeviceInfo());
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_device = device;
    m_cached = identity;
}

void ReadDataHandler::releaseDevice(BaseDevice* device)
{
    if (!device)
        return;
    QList<QVariantMap> dropped;
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        if (m_device == device) {
            m_device = nullptr;
            m_cached = DeviceIdentity();
            dropped.swap(m_requestList);
        }
        m_serviceDone.wait(locker, [this, device] { return !(m_inService && m_servedDevice == device); });
    }
    for (const QVariantMap& request : qAsConst(dropped))
        reportDropped(request, tr("The device was disconnected."));
}

BaseDevice* ReadDataHandler::getDevice()
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    return m_device;
}

// Page reads and writes have no way to hear of it; whoever waits for a
// profile does.
void ReadDataHandler::reportDropped(const QVariantMap& request, const QString& message)
{
    const int taskType = taskTypeOf(request);
    qDebug() << "ReadDataHandler: request dropped with its device, task type" << taskType;
    if (taskType == TaskType::ReadDeviceData)
        emit readDataError(message);
    else if (taskType == TaskType::WriteCloudConfig || taskType == TaskType::WriteLocalConfig)
        emit writeDataError(message);
}

void ReadDataHandler::enqueue(int taskType, QVariantMap request)
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    appendLocked(taskType, std::move(request));
}

void ReadDataHandler::appendLocked(int taskType, QVariantMap request)
{
    request.insert(TaskTypeKey, taskType);
    const TaskType::Rule& rule = TaskType::Rules[taskType];
    if (rule.marksNewest) {
        m_lastTaskType = taskType;
        if (rule.checksLayer)
            m_lastLayerID = intOf(request, LayerKey);
    }
    m_requestList.append(request);
}

bool ReadDataHandler::isNewestLocked(int taskType, int layerId) const
{
    return m_lastTaskType == taskType && (!TaskType::Rules[taskType].checksLayer || m_lastLayerID == layerId);
}

bool ReadDataHandler::isQueuedLocked(int taskType) const
{
    if (m_inService && m_curTaskType == taskType)
        return true;
    return std::any_of(m_requestList.cbegin(), m_requestList.cend(),
                       [taskType](const QVariantMap& request) { return taskTypeOf(request) == taskType; });
}

bool ReadDataHandler::stillNewest(int taskType, int layerId)
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    return isNewestLocked(taskType, layerId);
}

void ReadDataHandler::run()
{
    while (m_isRunning) {
        const DataEngineTiming timing = DataEngineTiming::current();
        if (m_stopTask)
            QThread::msleep(timing.pausedStepMs);
        else if (serveNext())
            QThread::msleep(timing.requestPauseMs);
    }
}

// The request is taken off the queue while it is served, so emptying the
// queue meanwhile can never take a later request for it. A displaced request
// costs no pause, so a burst of them clears at once.
bool ReadDataHandler::serveNext()
{
    std::unique_lock<std::mutex> locker(m_mutex);
    if (m_requestList.isEmpty())
        return true;
    const QVariantMap request = m_requestList.takeFirst();
    const int taskType = taskTypeOf(request);
    m_curTaskType = taskType;
    if (TaskType::Rules[taskType].servedOnlyIfNewest && !isNewestLocked(taskType, intOf(request, LayerKey)))
        return false;
    m_inService = true;
    if (taskType == TaskType::FwVersion) {
        locker.unlock();
        QThread::msleep(DataEngineTiming::current().fwVersionDelayMs);
        locker.lock();
    }
    // The device is fixed for the whole request only now, so that releasing
    // it during the wait above costs no waiting.
    m_servedDevice = m_device;
    m_served = m_cached;
    locker.unlock();

    serve(request);

    locker.lock();
    m_inService = false;
    m_servedDevice = nullptr;
    m_serviceDone.notify_all();
    return true;
}

void ReadDataHandler::serve(const QVariantMap& request)
{
    if (const Handler handler = Handlers[taskTypeOf(request)])
        handler(*this, request);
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
    enqueue(TaskType::ReadDeviceData, {{FileNameKey, fileName}});
}

void ReadDataHandler::setWriteCloudConfig(const QVariantMap& deviceData)
{
    enqueue(TaskType::WriteCloudConfig, {{DeviceDataKey, deviceData}});
}

void ReadDataHandler::setWriteLocalConfig(const QVariantMap& deviceData)
{
    enqueue(TaskType::WriteLocalConfig, {{DeviceDataKey, deviceData}});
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
    const std::lock_guard<std::mutex> locker(m_mutex);
    if (isQueuedLocked(TaskType::MsCrossInfo)) {
        qDebug() << "ReadDataHandler::setReadMsCrossInfo ignored, task already queued";
        return;
    }
    appendLocked(TaskType::MsCrossInfo, QVariantMap());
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
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_requestList.append({{TaskTypeKey, TaskType::ReadDeviceData}, {FileNameKey, fileName}});
}
