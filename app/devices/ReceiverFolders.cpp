#include "ReceiverFolders.h"

#include "core/ModelData.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace ReceiverFolders {

namespace {

constexpr int KeyboardType = 0;
constexpr int MouseType = 1;
constexpr int HeadsetType = 3;
constexpr int AnyType = -1;

// Which lookups a row serves.
enum Use { WirelessChip = 1, DeviceChip = 2, Both = WirelessChip | DeviceChip };

// A special model of the row gets the special folder.
struct FolderRow
{
    int chip;
    int deviceType;
    Use use;
    const char* folder;
    bool (*special)(const QString& deviceName);
    QString (*specialFolder)();
};

const FolderRow FolderRows[] = {
    {0, MouseType, Both, "Dongle_Realtek_mouse", nullptr, nullptr},
    {0, KeyboardType, WirelessChip, "Dongle_Realtek", nullptr, nullptr},
    {2, KeyboardType, WirelessChip, "Dongle_Telink", nullptr, nullptr},
    {2, AnyType, DeviceChip, "Dongle_Telink", nullptr, nullptr},
    {3, AnyType, WirelessChip, "Dongle_NordicH20", nullptr, nullptr},
    {4, AnyType, Both, "Dongle_NearLink", nullptr, nullptr},
    {7, AnyType, Both, "Dongle_Telink82", [](const QString& name) { return name.contains(QLatin1String("AI")); },
     [] { return QStringLiteral("Dongle_Telink_MSAI"); }},
    {8, AnyType, DeviceChip, "Dongle_NordicL5", nullptr, nullptr},
    {9, AnyType, Both, "Dongle_Nordic52",
     [](const QString& name) { return ModelData::nordic52GameModels().contains(name); },
     [] { return QStringLiteral("Dongle_Nordic52_Game"); }},
    {10, AnyType, Both, "Dongle_NearLink21E", nullptr, nullptr},
    {11, AnyType, WirelessChip, "Dongle_NordicL5",
     [](const QString& name) { return name.contains(ModelData::ownReceiverSeries()); }, ModelData::ownReceiverFolder},
    {12, HeadsetType, WirelessChip, "Dongle_Bolutek", nullptr, nullptr},
    {17, AnyType, WirelessChip, "Dongle_NordicLM20", nullptr, nullptr},
};

constexpr int NordicIdChips[] = {3, 6, 11, 17};

// Receiver chip ids that name a folder of their own.
const QHash<QString, QString> NordicIdFolders {
    {QStringLiteral("120"), QStringLiteral("Dongle_NordicH20")},
    {QStringLiteral("20"), QStringLiteral("Dongle_NordicLM20")},
};

} // namespace

QString forChip(Lookup lookup, int chip, int deviceType, const QString& deviceName)
{
    const Use use = lookup == Lookup::ByWirelessChip ? WirelessChip : DeviceChip;
    for (const FolderRow& row : FolderRows) {
        if (row.chip != chip || !(row.use & use) || (row.deviceType != AnyType && row.deviceType != deviceType))
            continue;
        if (row.special && row.special(deviceName))
            return row.specialFolder();
        return QString::fromLatin1(row.folder);
    }
    return QString();
}

bool namedByChipId(int chip)
{
    return std::find(std::begin(NordicIdChips), std::end(NordicIdChips), chip) != std::end(NordicIdChips);
}

QString forNordicChipId(const QString& chipId)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    if (chipId == QLatin1String("0") || !digits.match(chipId).hasMatch())
        return QString();
    return NordicIdFolders.value(chipId, QStringLiteral("Dongle_NordicL") + chipId);
}

} // namespace ReceiverFolders
