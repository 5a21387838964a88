#include "ReadDataHandler.h"

#include "DataEngineTiming.h"
#include "TaskInitializer.h"

#include "core/BaseDevice.h"

#include <QDebug>

// Whole-profile reads and writes: a run of the task list of the device's
// kind, prepared and executed on the worker, its progress and outcome turned
// into the engine's signals.

namespace {

constexpr int KeyboardDeviceType = 0;
constexpr int MouseDeviceType = 1;

void logTaskStarted(int taskNumber, int total, const QString& description)
{
    qDebug().noquote() << QStringLiteral("Task %1 of %2 started: %3").arg(taskNumber).arg(total).arg(description);
}

} // namespace

// How a run ended, as its handlers saw it: a run that neither finished nor
// failed had nothing to do.
struct ReadDataHandler::RunOutcome
{
    bool finished = false;
    bool failed = false;
};

// The read holds the configuration it started on: once the device leaves
// it, the run stops at its next read of the device, and no profile is made
// of parts from two configurations.
void ReadDataHandler::readDeviceProfile(const QString& fileName)
{
    runProfile(Run::Read, &ReadDataHandler::readDataError, tr("The device has no settings to read."),
               [this, &fileName](RunOutcome& outcome) {
                   QVariantMap collected;
                   initReadTaskInitializer(collected, fileName, outcome);
                   const BaseDevice::ConfigurationPin pin(*m_servedDevice, BaseDevice::ConfigurationPin::Run::Read,
                                                          [this] { m_runner.stop(switchedDuringRead()); });
                   m_runner.start();
               });
}

// The write holds the configuration it started on: a record that would go
// to another one is refused, and the run stops there. Whatever way the write
// ends, even before its first part, it says so.
void ReadDataHandler::writeDeviceData(QVariantMap request)
{
    noteWriteProgress(0, 0);
    runProfile(Run::Write, &ReadDataHandler::writeDataError, tr("The profile holds no settings this device takes."),
               [this, &request](RunOutcome& outcome) {
                   initWriteTaskInitializer(request, outcome);
                   const BaseDevice::ConfigurationPin pin(*m_servedDevice, BaseDevice::ConfigurationPin::Run::Write,
                                                          [this] { m_runner.stop(switchedDuringWrite()); });
                   m_runner.start();
               });
    tellWriteEnded();
}

QString ReadDataHandler::switchedDuringWrite()
{
    return tr("The device switched to another configuration while the profile was written; that configuration got "
              "none of it");
}

QString ReadDataHandler::switchedDuringRead()
{
    return tr("The device switched to another configuration while the profile was read; nothing was saved or "
              "uploaded");
}

void ReadDataHandler::runProfile(Run run, ErrorSignal reportError, const QString& nothingToDo,
                                 const std::function<void(RunOutcome&)>& prepareAndStart)
{
    if (!m_servedDevice) {
        answer(reportError, tr("No device is connected."));
        return;
    }
    if (refusedWhileTakenOver(m_servedDevice, reportError, run == Run::Write))
        return;
    if (!m_runner.claim()) {
        answer(reportError, tr("Another profile transfer is in progress."));
        return;
    }
    RunOutcome outcome;
    setRun(run, m_servedDevice);
    prepareAndStart(outcome);
    setRun(Run::None, nullptr);
    resetInitializer();
    if (!outcome.finished && !outcome.failed)
        answer(reportError, nothingToDo);
}

void ReadDataHandler::noteWriteProgress(int written, int total)
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_lastWrite = {m_served.deviceName, written, total};
}

void ReadDataHandler::tellWriteEnded()
{
    WriteProgress progress;
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        progress = m_lastWrite;
    }
    answer(&ReadDataHandler::profileWriteEnded, progress.deviceName, progress.written, progress.total);
}

void ReadDataHandler::setRun(Run run, BaseDevice* device)
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_queue.setRun(run, device);
}

// The handlers refer to this run's map and file name; the run's end takes
// them down again, so no later run can reach them.
void ReadDataHandler::initReadTaskInitializer(QVariantMap& map, const QString& fileName, RunOutcome& outcome)
{
    resetInitializer();
    connect(&m_runner, &TaskInitializer::readTaskStarted, this, &logTaskStarted, Qt::DirectConnection);
    connect(
        &m_runner, &TaskInitializer::readTaskFinished, this,
        [this, &map](int completed, int total, const QString& key, const QString& description,
                     const QVariantMap& result) {
            if (total == 0)
                return;
            const int percent = completed * 100 / total;
            qDebug().noquote() << QStringLiteral("== Progress: %1(%2)").arg(percent).arg(description);
            answer(&ReadDataHandler::readProgressChanged, percent, description);
            if (!result.isEmpty())
                map.insert(key, result);
        },
        Qt::DirectConnection);
    connect(
        &m_runner, &TaskInitializer::readTaskRepeated, this,
        [&map](const QString& key, const QVariantMap& result) {
            if (result.isEmpty())
                map.remove(key);
            else
                map.insert(key, result);
        },
        Qt::DirectConnection);
    connect(
        &m_runner, &TaskInitializer::readTaskError, this,
        [this, &outcome](const QString& message) {
            outcome.failed = true;
            qDebug().noquote() << QStringLiteral("error data: ") + message;
            answer(&ReadDataHandler::readDataError, message);
        },
        Qt::DirectConnection);
    connect(
        &m_runner, &TaskInitializer::allTasksFinished, this,
        [this, &map, &outcome, fileName]() {
            outcome.finished = true;
            qDebug() << "All read tasks have been completed!";
            answer(&ReadDataHandler::emitReadDeviceData, map, fileName);
        },
        Qt::DirectConnection);

    m_runner.setPause(DataEngineTiming::current().readTaskPauseMs);
    const QVariantMap info = m_servedDevice->getDeviceInfo();
    const int deviceType = info.value(QStringLiteral("DeviceType")).toInt();
    map.insert(QStringLiteral("deviceType"), deviceType);
    map.insert(QStringLiteral("deviceName"), m_served.deviceName);
    map.insert(QStringLiteral("chipType"), info.value(QStringLiteral("ChipType")).toInt());
    if (deviceType == MouseDeviceType)
        initMouseReadTaskList();
    else if (deviceType == KeyboardDeviceType)
        initKeyboardReadTaskList();
}

void ReadDataHandler::initWriteTaskInitializer(QVariantMap request, RunOutcome& outcome)
{
    resetInitializer();
    connect(
        &m_runner, &TaskInitializer::writeTaskStarted, this,
        [this](int taskNumber, int total, const QString& description) {
            logTaskStarted(taskNumber, total, description);
            noteWriteProgress(taskNumber - 1, total);
        },
        Qt::DirectConnection);
    connect(
        &m_runner, &TaskInitializer::writeTaskFinished, this,
        [this](int completed, int total, const QString& description, int writeType) {
            noteWriteProgress(completed, total);
            if (total != 0)
                answer(&ReadDataHandler::writeProgressChanged, completed * 100 / total, description, writeType);
        },
        Qt::DirectConnection);
    connect(
        &m_runner, &TaskInitializer::writeTaskError, this,
        [this, &outcome](const QString& why, int written, int total) {
            outcome.failed = true;
            noteWriteProgress(written, total);
            answer(&ReadDataHandler::writeDataError, cutShort(why, written, total));
        },
        Qt::DirectConnection);
    connect(
        &m_runner, &TaskInitializer::allTasksFinished, this,
        [&outcome]() {
            outcome.finished = true;
            qDebug() << "All write tasks have been completed";
        },
        Qt::DirectConnection);

    const DataEngineTiming timing = DataEngineTiming::current();
    const int deviceType = m_servedDevice->getDeviceInfo().value(QStringLiteral("DeviceType")).toInt();
    if (deviceType == MouseDeviceType) {
        m_runner.setPause(timing.mouseWriteTaskPauseMs);
        initMouseWriteTaskList(request);
    } else if (deviceType == KeyboardDeviceType) {
        m_runner.setPause(timing.keyboardWriteTaskPauseMs);
        initKeyboardWriteTaskList(request);
    }
}

// What reached the device, so the user knows it holds part of the profile:
// the part that failed may have been written in part too. A switch heard
// once every part was written cut nothing.
QString ReadDataHandler::cutShort(const QString& why, int written, int total)
{
    if (total > 0 && written >= total && why == switchedDuringWrite())
        return tr("The profile was written whole; the device then switched to another configuration.");
    // A stop's reason comes in the user's language; the runner's own is
    // put into it here.
    const bool failed = why == TaskInitializer::WriteFailed;
    const QString cause = failed ? tr("Write failed") : why;
    const QString reached = written > 0
        ? tr("%1: %2 of %3 parts written; the device holds part of the profile;").arg(cause).arg(written).arg(total)
        : tr("%1: %2 of %3 parts written; the device may hold part of the profile;").arg(cause).arg(written).arg(total);
    return failed ? tr("%1 write it again when it is back.").arg(reached)
                  : tr("%1 write the profile again.").arg(reached);
}

std::function<bool(BaseDevice&, const QVariantMap&)> ReadDataHandler::reportingSkippedKeys(KeyWrite write)
{
    return [this, write](BaseDevice& device, const QVariantMap& data) {
        int skipped = 0;
        const bool written = write(device, data, skipped);
        if (skipped > 0) {
            qInfo().noquote() << QStringLiteral("%1 key assignments the device cannot hold were left out").arg(skipped);
            answer(&ReadDataHandler::keyMapsSkipped, skipped);
        }
        return written;
    };
}

void ReadDataHandler::resetInitializer()
{
    disconnect(&m_runner, &TaskInitializer::allTasksFinished, nullptr, nullptr);
    disconnect(&m_runner, &TaskInitializer::readTaskStarted, nullptr, nullptr);
    disconnect(&m_runner, &TaskInitializer::readTaskError, nullptr, nullptr);
    disconnect(&m_runner, &TaskInitializer::readTaskFinished, nullptr, nullptr);
    disconnect(&m_runner, &TaskInitializer::readTaskRepeated, nullptr, nullptr);
    disconnect(&m_runner, &TaskInitializer::writeTaskStarted, nullptr, nullptr);
    disconnect(&m_runner, &TaskInitializer::writeTaskError, nullptr, nullptr);
    disconnect(&m_runner, &TaskInitializer::writeTaskFinished, nullptr, nullptr);
}

bool ReadDataHandler::isSupported(const QString& key, const QVariantMap& supportMap)
{
    return supportMap.value(key).toBool();
}

bool ReadDataHandler::containsKey(const QString& key, const QVariantMap& map)
{
    return map.contains(key);
}
