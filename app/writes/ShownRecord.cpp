#include "ShownRecord.h"

#include "core/BaseDevice.h"

#include <utility>

ShownRecord::ShownRecord(int builtOn, QVariantMap shown, QVariantMap edited, Redo redo)
    : m_builtOn(builtOn)
    , m_shown(std::move(shown))
    , m_edited(std::move(edited))
    , m_redo(std::move(redo))
    , m_written(std::make_shared<Written>(Written {m_edited}))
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

// getCurConfigRecord asks the device nothing: it is what the object entered
// last, its own switch as soon as the report was decoded.
bool ShownRecord::write(BaseDevice& device, const Read& read, const Write& write) const
{
    Written taken {m_edited};
    if (device.getCurConfigRecord() != m_builtOn) {
        const QVariantMap fresh = read(device);
        if (fresh.isEmpty())
            return false;
        taken = {m_redo ? m_redo(fresh) : completed(fresh, m_shown, m_edited).toMap(), true};
        if (taken.record.isEmpty())
            return false;
    }
    *m_written = taken;
    return write(device, taken.record);
}

QVariant ShownRecord::completed(const QVariant& fresh, const QVariant& shown, const QVariant& edited)
{
    if (edited.type() == QVariant::Map && fresh.type() == QVariant::Map) {
        QVariantMap record = fresh.toMap();
        const QVariantMap was = shown.toMap();
        const QVariantMap now = edited.toMap();
        for (auto field = now.cbegin(); field != now.cend(); ++field)
            record.insert(field.key(), completed(record.value(field.key()), was.value(field.key()), field.value()));
        return record;
    }
    const QVariantList now = edited.toList();
    const QVariantList was = shown.toList();
    QVariantList list = fresh.toList();
    if (edited.type() == QVariant::List && was.size() == now.size() && list.size() == now.size()) {
        for (int at = 0; at < now.size(); ++at)
            list[at] = completed(list.at(at), was.at(at), now.at(at));
        return list;
    }
    return edited == shown && fresh.isValid() ? fresh : edited;
}
