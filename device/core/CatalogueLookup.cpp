#include "CatalogueLookup.h"

#include <algorithm>

namespace CatalogueLookup {

DeviceCatalogue withChipTypes(const DeviceCatalogue& catalogue, const std::vector<int>& chipTypes)
{
    DeviceCatalogue result;
    for (const auto& [name, row] : catalogue) {
        if (std::find(chipTypes.begin(), chipTypes.end(), int(row[RowField::ChipType])) != chipTypes.end())
            result.emplace(name, row);
    }
    return result;
}

QVariantMap bleDevice(const DeviceCatalogue& catalogue, unsigned short vid, unsigned short blePid,
                      const QString& address)
{
    QVariantMap device;
    // A zero id is "no Bluetooth LE" in a row, not an id to match.
    if (blePid == 0)
        return device;
    for (const auto& [name, row] : catalogue) {
        if (row[RowField::Vid] != vid || row[RowField::BlePid] != blePid)
            continue;
        device = {
            {QStringLiteral("name"), name},       {QStringLiteral("connectType"), QStringLiteral("ble")},
            {QStringLiteral("pid"), int(blePid)}, {QStringLiteral("vid"), int(vid)},
            {QStringLiteral("address"), address}, {QStringLiteral("type"), int(row[RowField::DeviceType])},
        };
    }
    return device;
}

QVariantMap hexIdMap(const DeviceCatalogue& catalogue)
{
    QVariantMap ids;
    for (const auto& [name, row] : catalogue) {
        for (unsigned short value : row)
            ids.insert(QString::number(value, 16), name);
    }
    return ids;
}

} // namespace CatalogueLookup
