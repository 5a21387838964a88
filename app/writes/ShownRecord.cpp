#include "ShownRecord.h"

#include "core/BaseDevice.h"

#include <utility>

ShownRecord::ShownRecord(ReadValues<QVariantMap> shown, QVariantMap edited, Redo redo)
    : m_shown(std::move(shown))
    , m_edited(std::move(edited))
    , m_redo(std::move(redo))
    , m_written(std::make_shared<Written>(Written {{m_edited, m_shown.entry}}))
{
}

ShownRecord::Read ShownRecord::listedIn(QVariantMap (BaseDevice::*list)(), int id)
{
    return [list, id](BaseDevice& held) {
        for (const QVariant& entry : (held.*list)().value(QStringLiteral("DataList")).toList()) {
            if (entry.toMap().value(QStringLiteral("ID")).toInt() == id)
                return entry.toMap();
        }
        return QVariantMap();
    };
}

ShownRecord::Read ShownRecord::answeredBy(QVariantMap (BaseDevice::*read)())
{
    return [read](BaseDevice& held) {
        const QVariantMap answer = (held.*read)();
        return answer.value(QStringLiteral("code")).toInt() == 1 ? answer.value(QStringLiteral("DataMap")).toMap()
                                                                 : QVariantMap();
    };
}

bool ShownRecord::write(BaseDevice& device, const Read& read, const Write& write) const
{
    return device.inOneEntry([&] {
        Written taken {{m_edited, device.entryCount()}};
        if (!m_shown.current(&device)) {
            const QVariantMap fresh = read(device);
            if (fresh.isEmpty())
                return false;
            taken.record.values = m_redo ? m_redo(fresh) : completed(fresh, m_shown.values, m_edited).toMap();
            taken.completed = true;
            if (taken.record.values.isEmpty())
                return false;
        }
        *m_written = taken;
        return write(device, taken.record.values);
    });
}

QVariant ShownRecord::completed(const QVariant& fresh, const QVariant& shown, const QVariant& edited)
{
    if (!shown.isValid())
        return edited;
    if (edited.type() == QVariant::Map && fresh.type() == QVariant::Map) {
        QVariantMap record = fresh.toMap();
        const QVariantMap was = shown.toMap();
        const QVariantMap now = edited.toMap();
        for (auto field = now.cbegin(); field != now.cend(); ++field) {
            const QVariant value = completed(record.value(field.key()), was.value(field.key()), field.value());
            if (!value.isValid())
                return {};
            record.insert(field.key(), value);
        }
        return record;
    }
    if (edited == shown)
        return fresh.isValid() ? fresh : edited;
    if (edited.type() != QVariant::List)
        return edited;
    // A list edited entry by entry is matched with the held one only where
    // both have the length shown: another length is another list.
    const QVariantList now = edited.toList();
    const QVariantList was = shown.toList();
    QVariantList list = fresh.toList();
    if (was.size() != now.size() || list.size() != now.size())
        return {};
    for (int at = 0; at < now.size(); ++at)
        list[at] = completed(list.at(at), was.at(at), now.at(at));
    return list;
}
