#include "FakeDevice.h"

#include <QDeadlineTimer>

FakeDevice::FakeDevice(const QString& name, const QString& connectType)
    : BaseDevice(name, connectType)
{
}

FakeDevice::~FakeDevice()
{
    QMutexLocker locker(&m_lock);
    m_held.clear();
    m_changed.wakeAll();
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
    QMutexLocker locker(&m_lock);
    m_answers.insert(operation, answer);
}

void FakeDevice::queueAnswers(const QString& operation, const QVariantList& answers)
{
    QMutexLocker locker(&m_lock);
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
    QMutexLocker locker(&m_lock);
    m_held.insert(operation);
}

void FakeDevice::release(const QString& operation)
{
    QMutexLocker locker(&m_lock);
    m_held.remove(operation);
    m_changed.wakeAll();
}

bool FakeDevice::waitUntilHeld(const QString& operation, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&m_lock);
    while (m_blocked.value(operation) == 0) {
        if (!m_changed.wait(&m_lock, deadline))
            return false;
    }
    return true;
}

QList<FakeDevice::Call> FakeDevice::callLog() const
{
    QMutexLocker locker(&m_lock);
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
    QMutexLocker locker(&m_lock);
    m_calls.clear();
}

QVariant FakeDevice::enter(const QString& operation, QVariantList arguments)
{
    QMutexLocker locker(&m_lock);
    m_calls.append(Call {operation, std::move(arguments), QDeadlineTimer::current().deadline()});
    if (m_held.contains(operation)) {
        ++m_blocked[operation];
        m_changed.wakeAll();
        while (m_held.contains(operation))
            m_changed.wait(&m_lock);
        --m_blocked[operation];
    }
    QVariantList& queued = m_queued[operation];
    if (!queued.isEmpty())
        return queued.takeFirst();
    return m_answers.value(operation);
}
