// The enumeration operations of UHid.

#include "UHid.h"

#include "core/ModelData.h"
#include "platform/HidBackend.h"

#include <QLoggingCategory>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

Q_LOGGING_CATEGORY(lcEnumeration, "tavix.transport.enumeration")

constexpr int BusBluetooth = 2; // hidapi's HID_API_BUS_BLUETOOTH

// Every entry the system lists: one per top-level collection of a node.
QList<HidDeviceInfo> enumerate(unsigned short vid, unsigned short pid)
{
    return HidBackend::instance()->enumerate(vid, pid);
}

// One entry per interface, where the listing filters by platform path (on
// macOS the entry that carries the registry path): the first entry of every
// hidraw node. Bluetooth entries are kept whole where asked, as there.
QList<HidDeviceInfo> interfaces(unsigned short vid, unsigned short pid, bool allBluetooth = false)
{
    QList<HidDeviceInfo> kept;
    QSet<QString> seenPaths;
    for (const HidDeviceInfo& entry : enumerate(vid, pid)) {
        const bool whole = allBluetooth && entry.busType == BusBluetooth;
        if (whole || !seenPaths.contains(entry.path))
            kept.append(entry);
        seenPaths.insert(entry.path);
    }
    return kept;
}

// The map of one interface without its path identifier.
QVariantMap interfaceMap(const HidDeviceInfo& entry, int iface)
{
    return {
        {QStringLiteral("path"), entry.path},
        {QStringLiteral("vid"), int(entry.vendorId)},
        {QStringLiteral("pid"), int(entry.productId)},
        {QStringLiteral("manufacturer"), entry.manufacturer},
        {QStringLiteral("product"), entry.product},
        {QStringLiteral("serial"), entry.serialNumber},
        {QStringLiteral("proVersion"), int(entry.releaseNumber)},
        {QStringLiteral("iface"), iface},
        {QStringLiteral("channel"), 0},
    };
}

QVariantMap standardMap(const HidDeviceInfo& entry, int iface)
{
    QVariantMap map = interfaceMap(entry, iface);
    map.insert(QStringLiteral("pathID"), UHid::extractUniqueIdentifier(entry.path));
    return map;
}

bool hasUsage(const HidDeviceInfo& entry, int usagePage, unsigned short usage)
{
    return entry.usagePage == usagePage && entry.usage == usage;
}

bool isMakers(const HidDeviceInfo& entry)
{
    return entry.manufacturer == ModelData::manufacturer();
}

// A zero id in a row means the model has no such connection; it never
// matches a device.
bool idMatches(unsigned short entryId, unsigned short rowId)
{
    return rowId != 0 && entryId == rowId;
}

// The connection under which an interface belongs to a catalogue row, or an
// empty text.
QString catalogueConnection(const HidDeviceInfo& entry, const DeviceRow& row)
{
    using namespace RowField;
    const int iface = entry.interfaceNumber;
    if (iface != row[Iface] && iface != row[WirelessIface])
        return QString();
    if (idMatches(entry.productId, row[Pid]) && iface == row[Iface])
        return QStringLiteral("wired");
    if (idMatches(entry.productId, row[BlePid]) && iface == row[Iface])
        return QStringLiteral("ble");
    if (idMatches(entry.productId, row[WirelessPid]) && iface == row[WirelessIface])
        return QStringLiteral("wireless");
    return QString();
}

// The AI devices: the cable needs only its product id, Bluetooth LE its
// product id and usage (a Bluetooth entry has no interface number).
QString aiConnection(const HidDeviceInfo& entry, const DeviceRow& row)
{
    using namespace RowField;
    if (idMatches(entry.productId, row[Pid]))
        return QStringLiteral("wired");
    if (idMatches(entry.productId, row[BlePid]) && entry.usage == row[BleUsage])
        return QStringLiteral("ble");
    if (idMatches(entry.productId, row[WirelessPid]) && entry.interfaceNumber == row[WirelessIface])
        return QStringLiteral("wireless");
    return QString();
}

QVariantMap catalogueMap(const HidDeviceInfo& entry, const QString& name, const DeviceRow& row,
                         const QString& connectType, unsigned short vid)
{
    return {
        {QStringLiteral("connectType"), connectType},
        {QStringLiteral("path"), entry.path},
        {QStringLiteral("name"), name},
        {QStringLiteral("type"), int(row[RowField::DeviceType])},
        {QStringLiteral("pid"), int(entry.productId)},
        {QStringLiteral("vid"), int(vid)},
        {QStringLiteral("product"), entry.product},
        {QStringLiteral("serial"), entry.serialNumber},
        {QStringLiteral("iface"), entry.interfaceNumber},
        {QStringLiteral("pathID"), QString::number(entry.productId)},
    };
}

// The maps in key order; with pathOnly, those that have a path.
QList<QVariant> listOf(const QMap<QString, QVariantMap>& maps, bool pathOnly = false)
{
    QList<QVariant> result;
    for (const QVariantMap& map : maps) {
        if (!pathOnly || !map.value(QStringLiteral("path")).toString().isEmpty())
            result.append(map);
    }
    return result;
}

} // namespace

QList<QVariant> UHid::getDeviceList(unsigned short vid, unsigned short pid, int iface, QString)
{
    QList<QVariant> result;
    for (const HidDeviceInfo& entry : interfaces(vid, pid)) {
        if (entry.interfaceNumber == iface)
            result.append(standardMap(entry, iface));
    }
    return result;
}

QList<QVariant> UHid::getDeviceList(unsigned short vid, unsigned short pid, int iface, unsigned short)
{
    return getDeviceList(vid, pid, iface, QString());
}

QList<QVariant> UHid::getDeviceList(unsigned short vid, unsigned short pid, unsigned short usage,
                                    unsigned short usagePage)
{
    return getDeviceList(vid, pid, int(usagePage), usage, QString());
}

QList<QVariant> UHid::getDeviceList(unsigned short vid, unsigned short pid, int usagePage, unsigned short usage,
                                    QString)
{
    QList<QVariant> result;
    for (const HidDeviceInfo& entry : enumerate(vid, pid)) {
        if (hasUsage(entry, usagePage, usage))
            result.append(standardMap(entry, entry.interfaceNumber));
    }
    return result;
}

QList<QVariant> UHid::getTwoDeviceList(unsigned short vid1, unsigned short pid1, unsigned short vid2,
                                       unsigned short pid2, int usagePage, unsigned short usage, QString)
{
    QList<QVariant> result;
    const QList<HidDeviceInfo> own = enumerate(vid1, pid1);
    if (!own.isEmpty()) {
        for (const HidDeviceInfo& entry : own) {
            if (hasUsage(entry, usagePage, usage))
                result.append(standardMap(entry, entry.interfaceNumber));
        }
        return result;
    }
    const QList<HidDeviceInfo> second = enumerate(vid2, pid2);
    if (second.isEmpty()) {
        qCInfo(lcEnumeration) << "枚举设备为空!";
        return result;
    }
    for (const HidDeviceInfo& entry : second) {
        if (hasUsage(entry, usagePage, usage) && isMakers(entry))
            result.append(standardMap(entry, entry.interfaceNumber));
    }
    return result;
}

QList<QVariant> UHid::getDeviceList(QList<QVariant> filters)
{
    QList<QVariant> result;
    for (const QVariant& item : qAsConst(filters)) {
        const QVariantMap filter = item.toMap();
        const int iface = filter.value(QStringLiteral("iface")).toInt();
        const auto vid = static_cast<unsigned short>(filter.value(QStringLiteral("vid")).toUInt());
        const auto pid = static_cast<unsigned short>(filter.value(QStringLiteral("pid")).toUInt());
        for (const HidDeviceInfo& entry : interfaces(vid, pid)) {
            // Only USB interfaces have a number.
            if (entry.interfaceNumber < 0 || (iface != -1 && entry.interfaceNumber != iface))
                continue;
            if (isMakers(entry) && !entry.product.isEmpty())
                result.append(interfaceMap(entry, entry.interfaceNumber));
        }
    }
    return result;
}

// Keyed by product id and path: two devices of one model (two receivers of
// one mouse) are two devices, listed in the order of their id as text.
QList<QVariant> UHid::getDeviceList(unsigned short vid, const DeviceCatalogue& catalogue)
{
    QMap<QString, QVariantMap> found;
    for (const HidDeviceInfo& entry : interfaces(vid, 0)) {
        const QString key = QString::number(entry.productId) + QLatin1Char('\n') + entry.path;
        for (const auto& [name, row] : catalogue) {
            const QString connectType = catalogueConnection(entry, row);
            if (connectType.isEmpty())
                continue;
            QVariantMap map = catalogueMap(entry, name, row, connectType, vid);
            if (ModelData::pathReportModels().contains(name))
                map.insert(QStringLiteral("path_report"), entry.path);
            found.insert(key, map);
            break;
        }
    }
    return listOf(found, true);
}

QList<QVariant> UHid::getDeviceListAI(unsigned short vid, const DeviceCatalogue& catalogue)
{
    QMap<QString, QVariantMap> found;
    for (const HidDeviceInfo& entry : interfaces(vid, 0, true)) {
        const QString key = QString::number(entry.productId);
        for (const auto& [name, row] : catalogue) {
            const QString connectType = aiConnection(entry, row);
            if (connectType.isEmpty())
                continue;
            const bool wired = connectType == QLatin1String("wired");
            if (found.contains(key)) {
                if (connectType == QLatin1String("wireless"))
                    found[key].insert(QStringLiteral("path"), entry.path);
                continue;
            }
            QVariantMap map = catalogueMap(entry, name, row, connectType, vid);
            // Only the receiver and Bluetooth LE connections are opened by path.
            if (wired) {
                map.remove(QStringLiteral("path"));
                map.remove(QStringLiteral("serial"));
            }
            found.insert(key, map);
        }
    }
    return listOf(found, true);
}

QList<QVariant> UHid::getDeviceList(QString keys, int iface)
{
    QList<QVariant> result;
    for (const HidDeviceInfo& entry : interfaces(0, 0)) {
        if (iface != -1 && entry.interfaceNumber != iface)
            continue;
        const QString key = QStringLiteral("|%1%2|").arg(entry.vendorId).arg(entry.productId);
        if (keys.contains(key) && !entry.product.isEmpty())
            result.append(interfaceMap(entry, entry.interfaceNumber));
    }
    return result;
}

int UHid::getDeviceCount(unsigned short vid, unsigned short pid)
{
    return enumerate(vid, pid).size();
}

QList<QVariant> UHid::screenDeviceList(QList<QVariant> devices)
{
    QMap<QString, QVariantMap> groups;
    for (const QVariant& item : qAsConst(devices)) {
        const QVariantMap device = item.toMap();
        const QString pathId = device.value(QStringLiteral("pathID")).toString();
        if (!groups.contains(pathId)) {
            groups.insert(pathId,
                          {
                              {QStringLiteral("pid"), device.value(QStringLiteral("pid"))},
                              {QStringLiteral("vid"), device.value(QStringLiteral("vid"))},
                              {QStringLiteral("iface"), device.value(QStringLiteral("iface")).toInt()},
                              {QStringLiteral("product"), device.value(QStringLiteral("product"))},
                              {QStringLiteral("pathID"), pathId},
                              {QStringLiteral("path"), QVariant()},
                              {QStringLiteral("path_report"), QVariant()},
                          });
        }
        const QString path = device.value(QStringLiteral("path")).toString().toLower();
        if (path.contains(QLatin1String("col04")))
            groups[pathId].insert(QStringLiteral("path"), path);
        else if (path.contains(QLatin1String("col05")))
            groups[pathId].insert(QStringLiteral("path_report"), path);
    }
    return listOf(groups);
}

QList<QVariant> UHid::filterDevices(QList<QVariant> devices)
{
    QMap<QString, QVariantMap> kept;
    for (const QVariant& item : qAsConst(devices)) {
        const QVariantMap device = item.toMap();
        const QString name = device.value(QStringLiteral("name")).toString();
        const QString connectType = device.value(QStringLiteral("connectType")).toString();
        if (connectType == QLatin1String("wired") || (connectType == QLatin1String("wireless") && !kept.contains(name)))
            kept.insert(name, device);
    }
    return listOf(kept);
}

QString UHid::extractUniqueIdentifier(const QString& path)
{
    static const QRegularExpression instance(QStringLiteral("#([^#]+)#\\{"));
    QString run = instance.match(path).captured(1);
    run.chop(5);
    return run;
}
