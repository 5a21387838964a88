#include "FactoryCatalogue.h"

#include "core/DeviceInfoManager.h"

#include <utility>

FactoryCatalogue::FactoryCatalogue()
    : m_rows(DeviceInfoManager::getDevices(1))
{
}

FactoryCatalogue::FactoryCatalogue(DeviceCatalogue rows)
    : m_rows(std::move(rows))
{
}

const DeviceRow* FactoryCatalogue::find(const QString& name) const
{
    const auto found = m_rows.find(name);
    return found == m_rows.end() ? nullptr : &found->second;
}

quint16 FactoryCatalogue::pid(const QString& name) const
{
    const DeviceRow* row = find(name);
    return row ? (*row)[RowField::Pid] : 0;
}

quint16 FactoryCatalogue::wirelessPid(const QString& name) const
{
    const DeviceRow* row = find(name);
    return row ? (*row)[RowField::WirelessPid] : 0;
}

int FactoryCatalogue::chipType(const QString& name) const
{
    const DeviceRow* row = find(name);
    return row ? (*row)[RowField::ChipType] : -1;
}

QStringList FactoryCatalogue::models(const std::function<bool(const QString&, const DeviceRow&)>& keep) const
{
    QStringList names;
    for (const auto& model : m_rows) {
        if (keep(model.first, model.second))
            names.append(model.first);
    }
    return names;
}

QStringList FactoryCatalogue::models(const QList<int>& chipTypes, int deviceType, const QString& text) const
{
    return models([&](const QString& name, const DeviceRow& row) {
        return chipTypes.contains(row[RowField::ChipType])
            && (deviceType < 0 || row[RowField::DeviceType] == deviceType)
            && (text.isEmpty() || name.contains(text, Qt::CaseSensitive));
    });
}
