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

bool SignalLog::dropLast(const QString& name, const QVariantList& arguments)
{
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).name == name && m_entries.at(i).arguments == arguments) {
            m_entries.removeAt(i);
            return true;
        }
    }
    return false;
}

void SignalLog::dropLast(const QString& name)
{
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).name == name) {
            m_entries.removeAt(i);
            return;
        }
    }
}
