#include "ShownFields.h"

#include <utility>

void ShownFields::show(int key, ReadValues<QVariantMap> record)
{
    m_key = key;
    m_shown = std::move(record);
    m_changed.clear();
}

ShownRecord ShownFields::edit(const QVariantMap& edited)
{
    QVariantMap measuredFrom = m_shown.values;
    for (const QString& field : qAsConst(m_changed))
        measuredFrom.insert(field, QVariant());
    ShownRecord record({measuredFrom, m_shown.entry}, edited);
    for (auto field = edited.cbegin(); field != edited.cend(); ++field) {
        if (m_shown.values.value(field.key()) != field.value())
            m_changed.insert(field.key());
    }
    m_shown.values = edited;
    return record;
}

// A record completed elsewhere is what the fields show next; one written as
// built leaves them on the latest edit.
void ShownFields::answered(int key, const ShownRecord& record, bool written, bool last)
{
    if (key != m_key)
        return;
    if (written && record.completedElsewhere())
        m_shown = record.written();
    if (last)
        m_changed.clear();
}
