#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

// Counts the calls that signals deliver, as "signal>ReceiverClass": each
// signal is emitted on a thread of its own with default-made arguments, as a
// worker thread would, so every connected receiver on the GUI thread gets a
// queued call of its own, which is counted as it arrives.
//
//     QueuedDeliveries deliveries;
//     deliveries.watch(manager);
//     deliveries.emitAll(&engine);
//     QCOMPARE(deliveries.take(), QStringList {"emitKeyInfoListChanged>KBRemapManager"});
class QueuedDeliveries : public QObject
{
public:
    QueuedDeliveries();
    ~QueuedDeliveries() override;

    // Counts the calls that reach receiver (null is skipped).
    void watch(QObject* receiver);
    // Emits every signal the sender's own class declares, one by one.
    void emitAll(QObject* sender);
    // Emits one signal of the sender, by its name.
    void emitOne(QObject* sender, const QByteArray& name);
    // The deliveries so far, sorted; forgets them.
    QStringList take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void emitMethod(QObject* sender, int methodIndex);

    QSet<QObject*> m_receivers;
    QString m_signal;
    QStringList m_deliveries;
};
