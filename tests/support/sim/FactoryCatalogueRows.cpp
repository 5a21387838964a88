#include "FactoryCatalogueRows.h"

#include "core/DeviceInfoManager.h"
#include "core/ModelData.h"

namespace FactoryCatalogueRows {

namespace {

DeviceRow factoryRow(unsigned short pid, unsigned short deviceType, unsigned short chipType)
{
    using namespace RowField;
    DeviceRow row {};
    row[Vid] = ModelData::VendorId;
    row[Pid] = pid;
    row[WirelessPid] = quint16(pid + 0x1000);
    row[DeviceType] = deviceType;
    row[Iface] = row[WirelessIface] = 1;
    row[Usage] = row[WirelessUsage] = 14;
    row[UsageReport] = row[WirelessUsageReport] = 2;
    row[ChipType] = row[WirelessChipType] = chipType;
    return row;
}

DeviceRow rowOf(const QString& model)
{
    const DeviceCatalogue catalogue = DeviceInfoManager::getDevices(0);
    const auto found = catalogue.find(model);
    return found == catalogue.end() ? DeviceRow {} : found->second;
}

QVariantMap common(const QString& model, const DeviceRow& row, const char* connectType)
{
    return {{QStringLiteral("DeviceName"), model},
            {QStringLiteral("DeviceRealName"), model},
            {QStringLiteral("ConnectType"), QString::fromLatin1(connectType)},
            {QStringLiteral("DeviceType"), row[RowField::DeviceType]},
            {QStringLiteral("ChipType"), row[RowField::ChipType]},
            {QStringLiteral("Vid"), row[RowField::Vid]}};
}

} // namespace

DeviceCatalogue rows()
{
    return {
        {QStringLiteral("Brisa XQ Pro"), factoryRow(0x5A01, 1, 6)},  // nRF54L15, production series
        {QStringLiteral("Brisa xq Lite"), factoryRow(0x5A02, 1, 6)}, // series text in lower case
        {QStringLiteral("Cendo M2"), factoryRow(0x5A03, 1, 6)},      // outside the series
        {QStringLiteral("Dovan XQ H"), factoryRow(0x5A04, 1, 3)},    // nRF54H20
        {QStringLiteral("Elmo XQ K"), factoryRow(0x5A05, 0, 17)},    // nRF54LM20 keyboard
        {QStringLiteral("Jesk XQ Board"), factoryRow(0x5A06, 0, 6)}, // nRF54L15 keyboard
        {QStringLiteral("Zendra W1"), factoryRow(0x5A07, 1, 15)},    // CH584 mouse
        {QStringLiteral("Fenra K2"), factoryRow(0x5A08, 0, 15)},     // CH584 keyboard
        {QStringLiteral("Gosk H5"), factoryRow(0x5A09, 5, 15)},      // CH584 station
        {QStringLiteral("Halden K8"), factoryRow(0x5A0A, 0, 8)},     // CH585 keyboard
        {QStringLiteral("Ivra M3"), factoryRow(0x5A0B, 1, 8)},       // CH585 mouse
    };
}

QVariantMap deviceParams(const QString& model)
{
    const DeviceRow row = rowOf(model);
    QVariantMap params = common(model, row, "wired");
    params.insert(QStringLiteral("Pid"), row[RowField::Pid]);
    params.insert(QStringLiteral("Iface"), row[RowField::Iface]);
    params.insert(QStringLiteral("Usage"), row[RowField::Usage]);
    params.insert(QStringLiteral("tarPid"), row[RowField::Pid]);
    return params;
}

QVariantMap receiverParams(const QString& model)
{
    const DeviceRow row = rowOf(model);
    QVariantMap params = common(model, row, "wireless");
    for (const char* key : {"Pid", "CurrentPid", "WirelessPid", "tarPid"})
        params.insert(QLatin1String(key), row[RowField::WirelessPid]);
    for (const char* key : {"Iface", "WirelessIface"})
        params.insert(QLatin1String(key), row[RowField::WirelessIface]);
    for (const char* key : {"Usage", "WirelessUsage"})
        params.insert(QLatin1String(key), row[RowField::WirelessUsage]);
    return params;
}

} // namespace FactoryCatalogueRows
