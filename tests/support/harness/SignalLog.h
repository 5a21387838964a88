#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <type_traits>

// Records the signals of an object that emits on other threads, in order,
// as queued calls on the thread the log lives on: the test reads the record
// without racing the emitter, and sees what a receiver on its thread sees.
//
//     SignalLog log;
//     log.watch(&engine, &ReadDataHandler::emitConfigInfoChanged, "config");
//     QTRY_COMPARE(log.names(), QStringList {"config"});
//     QCOMPARE(log.arguments("config").at(0).toMap(), expected);
class SignalLog : public QObject
{
public:
    struct Entry
    {
        QString name;
        QVariantList arguments;
        // When it reached this thread, in monotonic milliseconds.
        qint64 atMs;
    };

    template<typename Sender, typename... Args>
    void watch(const Sender* sender, void (Sender::*signal)(Args...), const QString& name)
    {
        connect(sender, signal, this, [this, name](Args... args) {
            m_entries.append(Entry {name, {QVariant::fromValue(std::decay_t<Args>(args))...}, nowMs()});
        });
    }

    QList<Entry> entries() const { return m_entries; }
    QStringList names() const;
    int count(const QString& name) const { return names().count(name); }
    // The arguments of each recording of name, oldest first.
    QList<QVariantList> arguments(const QString& name) const;
    void clear() { m_entries.clear(); }
    // Forgets the latest recording of name.
    void dropLast(const QString& name);
    // Forgets the latest recording of name with exactly these arguments;
    // false when there is none.
    bool dropLast(const QString& name, const QVariantList& arguments);

    static qint64 nowMs();

private:
    QList<Entry> m_entries;
};
