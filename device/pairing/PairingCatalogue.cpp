#include "PairingCatalogue.h"

#include "core/DeviceInfoManager.h"

PairingCatalogue::PairingCatalogue()
    : m_catalogue(DeviceInfoManager::getDevices(0))
{
    // The map runs in ascending name order, so the greatest name stays.
    for (const auto& model : m_catalogue)
        m_pidToName.insert(model.second[RowField::WirelessPid], model.first);
}

DeviceRow PairingCatalogue::row(const QString& name) const
{
    const auto found = m_catalogue.find(name);
    return found == m_catalogue.end() ? DeviceRow {} : found->second;
}

bool PairingCatalogue::contains(const QString& name) const
{
    return m_catalogue.count(name) != 0;
}

QString PairingCatalogue::nameForReceiverPid(int pid) const
{
    return m_pidToName.value(quint16(pid));
}

QStringList PairingCatalogue::models(int chipType, int deviceType) const
{
    QStringList names;
    for (const auto& model : m_catalogue) {
        const DeviceRow& row = model.second;
        if (row[RowField::ChipType] == chipType && (deviceType < 0 || row[RowField::DeviceType] == deviceType))
            names.append(model.first);
    }
    return names;
}
