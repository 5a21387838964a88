#include "QueuedDeliveries.h"

#include "ThreadEnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaMethod>
#include <QThread>
#include <QVector>

#include <limits>
#include <memory>

QueuedDeliveries::QueuedDeliveries()
{
    QCoreApplication::instance()->installEventFilter(this);
}

QueuedDeliveries::~QueuedDeliveries()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void QueuedDeliveries::watch(QObject* receiver)
{
    if (receiver)
        m_receivers.insert(receiver);
}

void QueuedDeliveries::emitAll(QObject* sender)
{
    const QMetaObject* meta = sender->metaObject();
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        if (meta->method(index).methodType() == QMetaMethod::Signal)
            emitMethod(sender, index);
    }
}

void QueuedDeliveries::emitOne(QObject* sender, const QByteArray& name)
{
    const QMetaObject* meta = sender->metaObject();
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name)
            emitMethod(sender, index);
    }
}

void QueuedDeliveries::emitMethod(QObject* sender, int methodIndex)
{
    const QMetaMethod method = sender->metaObject()->method(methodIndex);
    // Default values of the parameters' types; a type Qt cannot make is
    // passed as a null argument.
    QVector<std::shared_ptr<void>> values;
    QVector<QGenericArgument> arguments(10);
    for (int i = 0; i < method.parameterCount() && i < 10; ++i) {
        const int type = method.parameterType(i);
        std::shared_ptr<void> value(QMetaType::create(type), [type](void* data) { QMetaType::destroy(type, data); });
        values.append(value);
        arguments[i] = QGenericArgument(QMetaType::typeName(type), value.get());
    }
    std::unique_ptr<QThread> thread(QThread::create([&] {
        method.invoke(sender, Qt::DirectConnection, arguments[0], arguments[1], arguments[2], arguments[3],
                      arguments[4], arguments[5], arguments[6], arguments[7], arguments[8], arguments[9]);
    }));
    ThreadEnd end(*thread);
    thread->start();
    end.wait(std::numeric_limits<int>::max());
    m_signal = QString::fromLatin1(method.name());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    m_signal.clear();
}

QStringList QueuedDeliveries::take()
{
    QStringList deliveries = m_deliveries;
    deliveries.sort();
    m_deliveries.clear();
    return deliveries;
}

bool QueuedDeliveries::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MetaCall && m_receivers.contains(watched) && !m_signal.isEmpty())
        m_deliveries.append(m_signal + QLatin1Char('>') + QString::fromLatin1(watched->metaObject()->className()));
    return false;
}
