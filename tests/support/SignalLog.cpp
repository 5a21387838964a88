#include "SignalLog.h"

#include <QDeadlineTimer>

QStringList SignalLog::names() const
{
    QStringList list;
    for (const Entry& entry : m_entries)
        list.append(entry.name);
    return list;
}

QList<QVariantList> SignalLog::arguments(const QString& name) const
{
    QList<QVariantList> list;
    for (const Entry& entry : m_entries) {
        if (entry.name == name)
            list.append(entry.arguments);
    }
    return list;
}

qint64 SignalLog::nowMs()
{
    return QDeadlineTimer::current().deadline();
}
