#include "FakeDevice.h"

#include "RequestsAnswered.h"

#include "transport/JoinableThread.h"
#include "transport/ThreadHandOff.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

FakeDevice::FakeDevice(const QString& name, const QString& connectType)
    : BaseDevice(name, connectType)
    , m_requestWorker(std::make_unique<JoinableThread>())
    , m_requestContext(std::make_unique<QObject>())
{
    m_requestWorker->setObjectName(QStringLiteral("Fake device requests"));
    m_requestContext->moveToThread(m_requestWorker.get());
    m_requestWorker->start();
    setRequestRunner([this, context = m_requestContext.get()](DeviceRequest request, RequestEffect) {
        ++m_requestsAsked;
        invokeOrdered(context, std::move(request), Qt::QueuedConnection);
    });
}

FakeDevice::~FakeDevice()
{
    releaseAll();
    // Nothing more is asked of it; what is queued runs, then it closes
    // there, where its requests run, as the program closes a device.
    setRequestRunner(nullptr);
    invokeOrdered(
        m_requestContext.get(), [this] { closeDevice(); }, Qt::BlockingQueuedConnection);
    m_requestWorker->join();
    for (const std::unique_ptr<QThread>& upgrader : m_upgraders) {
        upgrader->wait();
        announceJoined(upgrader.get());
    }
}

QVariantMap FakeDevice::firmwareUpgrade(QString folder, int chipType, const QVariantMap& info)
{
    return upgrade("firmwareUpgrade", {folder, chipType, info},
                   [&] { return BaseDevice::firmwareUpgrade(folder, chipType, info); });
}

QVariantMap FakeDevice::firmwareUpgradeForTransparent(QString folder, QVariantMap info)
{
    return upgrade("firmwareUpgradeForTransparent", {folder, info},
                   [&] { return BaseDevice::firmwareUpgradeForTransparent(folder, info); });
}

QVariantMap FakeDevice::upgrade(const char* operation, const QVariantList& arguments,
                                const std::function<QVariantMap()>& baseAnswer)
{
    const QVariantMap result = answer<QVariantMap>(operation, arguments, baseAnswer);
    if (result.value(QStringLiteral("code")).toInt() == 1) {
        const std::lock_guard<std::mutex> locker(m_lock);
        if (!m_upgradeRuns.isEmpty()) {
            // As a running upgrader does, the run holds the device until its end.
            holdForTakeOver(true);
            play(m_upgradeRuns.takeFirst());
        }
    }
    return result;
}

void FakeDevice::scriptUpgrade(const QList<int>& progress, int errorCode, const QString& errorMsg)
{
    const std::lock_guard<std::mutex> locker(m_lock);
    m_upgradeRuns.append({progress, errorCode, errorMsg});
}

QVariantMap FakeDevice::upgradeStarted()
{
    return {{QStringLiteral("code"), 1},
            {QStringLiteral("msg"), QStringLiteral("Successfully entered firmware upgrade mode.")}};
}

void FakeDevice::play(const UpgradeRun& run)
{
    m_upgraders.emplace_back(QThread::create([this, run] {
        for (int percent : run.progress)
            emit emitSendUpdateProgress(percent);
        invokeOrdered(
            this,
            [this, run] {
                holdForTakeOver(false);
                if (run.errorCode == 0)
                    emit emitUpdateDfuFinished();
                else
                    emit updateError(run.errorCode, run.errorMsg);
            },
            Qt::QueuedConnection);
    }));
    announceEnds(m_upgraders.back().get());
    m_upgraders.back()->start();
}

void FakeDevice::releaseAll()
{
    const std::lock_guard<std::mutex> locker(m_lock);
    m_held.clear();
    m_changed.notify_all();
}

void FakeDevice::setInfo(const QVariantMap& entries)
{
    QVariantMap info = BaseDevice::getDeviceInfo();
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        info.insert(entry.key(), entry.value());
    setDeviceInfo(info);
}

void FakeDevice::setAnswer(const QString& operation, const QVariant& answer)
{
    const std::lock_guard<std::mutex> locker(m_lock);
    m_answers.insert(operation, answer);
}

void FakeDevice::queueAnswers(const QString& operation, const QVariantList& answers)
{
    const std::lock_guard<std::mutex> locker(m_lock);
    m_queued[operation] += answers;
}

QVariantMap FakeDevice::success(const QVariantMap& data)
{
    return getReturnResults(QStringLiteral("1"), QStringLiteral("ok"), data);
}

QVariantMap FakeDevice::successList(const QVariantList& data)
{
    return getReturnResults(QStringLiteral("1"), QStringLiteral("ok"), data);
}

QVariantMap FakeDevice::failed(const QString& message)
{
    return getReturnResults(QStringLiteral("0"), message, QVariantMap());
}

void FakeDevice::hold(const QString& operation)
{
    const std::lock_guard<std::mutex> locker(m_lock);
    m_held.insert(operation);
}

void FakeDevice::release(const QString& operation)
{
    const std::lock_guard<std::mutex> locker(m_lock);
    m_held.remove(operation);
    m_changed.notify_all();
}

bool FakeDevice::waitUntilHeld(const QString& operation, int timeoutMs)
{
    std::unique_lock<std::mutex> locker(m_lock);
    return m_changed.wait_for(locker, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_blocked.value(operation) > 0; });
}

QList<FakeDevice::Call> FakeDevice::callLog() const
{
    const std::lock_guard<std::mutex> locker(m_lock);
    return m_calls;
}

QList<FakeDevice::Call> FakeDevice::callsOf(const QString& operation) const
{
    QList<Call> calls;
    for (const Call& call : callLog()) {
        if (call.operation == operation)
            calls.append(call);
    }
    return calls;
}

QStringList FakeDevice::calls() const
{
    QStringList operations;
    for (const Call& call : callLog())
        operations.append(call.operation);
    return operations;
}

int FakeDevice::callCount(const QString& operation) const
{
    return callsOf(operation).size();
}

void FakeDevice::clearCalls()
{
    const std::lock_guard<std::mutex> locker(m_lock);
    m_calls.clear();
}

bool FakeDevice::settle(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const int calls = callLog().size();
        const int asked = m_requestsAsked;
        // Settled when no request was asked meanwhile but the waiter's own.
        if (!requestsAnswered(*this, int(deadline.remainingTime())))
            return false;
        if (callLog().size() == calls && m_requestsAsked <= asked + 1)
            return true;
    }
}

bool FakeDevice::waitUntilServed(int timeoutMs)
{
    int mark = 0;
    {
        const std::lock_guard<std::mutex> locker(m_lock);
        mark = ++m_servedAsked;
    }
    // Requests run in the order asked: this one runs after them.
    runRequest(
        [this, mark] {
            const std::lock_guard<std::mutex> locker(m_lock);
            m_servedUpTo = std::max(m_servedUpTo, mark);
            m_changed.notify_all();
        },
        RequestEffect::readDevice());
    std::unique_lock<std::mutex> locker(m_lock);
    return m_changed.wait_for(locker, std::chrono::milliseconds(timeoutMs), [&] { return m_servedUpTo >= mark; });
}

bool FakeDevice::asksDevice(const char* operation)
{
    // What a device object answers from what it holds, never asking the device.
    static const QSet<QByteArray> Kept {"getDeviceInfo",   "getSupportParaInfo",   "canHoldKey",
                                        "getBatteryLife",  "getSensorModeMapping", "setNordicL15UpdateMethod",
                                        "unloadDeviceData"};
    return !Kept.contains(QByteArray(operation));
}

QVariant FakeDevice::enter(const QString& operation, QVariantList arguments)
{
    std::unique_lock<std::mutex> locker(m_lock);
    m_calls.append(
        Call {operation, std::move(arguments), QDeadlineTimer::current().deadline(), QThread::currentThreadId()});
    if (m_held.contains(operation)) {
        ++m_blocked[operation];
        m_changed.notify_all();
        m_changed.wait(locker, [&] { return !m_held.contains(operation); });
        --m_blocked[operation];
    }
    QVariantList& queued = m_queued[operation];
    if (!queued.isEmpty())
        return queued.takeFirst();
    return m_answers.value(operation);
}
