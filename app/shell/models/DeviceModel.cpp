#include "DeviceModel.h"

#include <QDebug>

namespace {

const RoleTable<DeviceDataInfo>& deviceRoles()
{
    static const RoleTable<DeviceDataInfo> roles = {
        field<&DeviceDataInfo::devicePath>("_devicePath"),
        field<&DeviceDataInfo::deviceReportPath>("_deviceReportPath"),
        field<&DeviceDataInfo::deviceName>("_deviceName"),
        field<&DeviceDataInfo::deviceType>("_deviceType"),
        field<&DeviceDataInfo::connectType>("_connectType"),
        field<&DeviceDataInfo::connectState>("_connectState"),
        field<&DeviceDataInfo::batteryValue>("_batteryValue"),
        field<&DeviceDataInfo::imageSource>("_imageSource"),
        field<&DeviceDataInfo::typeImageSource>("_typeImageSource"),
        field<&DeviceDataInfo::isOpen>("_isOpen"),
        field<&DeviceDataInfo::batteryStatus>("_batteryStatus"),
        field<&DeviceDataInfo::curConfigName>("_curConfigName"),
        field<&DeviceDataInfo::oldDeviceName>("_oldDeviceName"),
        field<&DeviceDataInfo::oldDeviceType>("_oldDeviceType"),
        // The advertisement fields are set only by whole-row replacement.
        readOnlyField<&DeviceDataInfo::imageSourceDark>("_imageSourceDark"),
        readOnlyField<&DeviceDataInfo::subTitle>("_subTitle"),
        readOnlyField<&DeviceDataInfo::imageUrls>("_imageUrls"),
        readOnlyField<&DeviceDataInfo::jumpUrls>("_jumpUrls"),
    };
    return roles;
}

} // namespace

DeviceModel::DeviceModel(QObject* parent)
    : RecordListModel(deviceRoles(), {RolesFromZero, false, Edit::WhenChanged}, parent)
{
    // The device list hands rows to other threads and string-based connections.
    qRegisterMetaType<DeviceDataInfo>("DeviceDataInfo");
}

// countChanged goes out while the insertion is still open, before views hear
// of the new row.
void DeviceModel::append(const DeviceDataInfo& info)
{
    appendRow(info, [this] { changeTally(m_tally + 1); });
}

void DeviceModel::insert(int index, const DeviceDataInfo& info)
{
    if (index < 0 || index > rowCount()) {
        qCritical().nospace() << "insert error,index=" << index;
        return;
    }
    insertRowAt(index, info, [this] { changeTally(m_tally + 1); });
}

// A reset, not a row change: the tray menu, which follows only insertions
// and removals, is not told.
bool DeviceModel::replace(int index, const DeviceDataInfo& info)
{
    if (!isRow(index))
        return false;
    changeUnderReset([&](QVector<DeviceDataInfo>& devices) { devices[index] = info; });
    return true;
}

void DeviceModel::remove(int index)
{
    if (!removeRowAt(index, [this] { changeTally(m_tally - 1); }))
        qCritical().nospace() << "remove error,index=" << index;
}

void DeviceModel::removeItem(const QString& devicePath)
{
    const int row = firstRowWhere([&](const DeviceDataInfo& info) { return info.devicePath == devicePath; });
    if (row >= 0)
        remove(row);
}

void DeviceModel::clear()
{
    if (!clearRows(ClearNotice::RowRemoval, [this] { changeTally(0); }))
        changeTally(0);
}

void DeviceModel::updateItem(int index, const QVariant& value, int role)
{
    setRowData(index, value, role);
}

DeviceDataInfo DeviceModel::at(int index) const
{
    return isRow(index) ? rows().at(index) : DeviceDataInfo();
}

QList<DeviceDataInfo> DeviceModel::dataList() const
{
    return rows().toList();
}

void DeviceModel::setCount(int count)
{
    changeTally(count);
}

QVariantMap DeviceModel::get(int index) const
{
    if (!isRow(index))
        return {};
    const DeviceDataInfo& info = rows().at(index);
    return {
        {QStringLiteral("pid"), info.pid},
        {QStringLiteral("vid"), info.vid},
        {QStringLiteral("devicePath"), info.devicePath},
        {QStringLiteral("deviceReportPath"), info.deviceReportPath},
        {QStringLiteral("deviceName"), info.deviceName},
        {QStringLiteral("deviceType"), info.deviceType},
        {QStringLiteral("connectType"), info.connectType},
        {QStringLiteral("connectState"), info.connectState},
        {QStringLiteral("batteryValue"), info.batteryValue},
        {QStringLiteral("imageSource"), info.imageSource},
        {QStringLiteral("typeImageSource"), info.typeImageSource},
        {QStringLiteral("isOpen"), info.isOpen},
        {QStringLiteral("batteryStatus"), info.batteryStatus},
        {QStringLiteral("curConfigName"), info.curConfigName},
        {QStringLiteral("oldDeviceName"), info.oldDeviceName},
        {QStringLiteral("oldDeviceType"), info.oldDeviceType},
        {QStringLiteral("imageSourceDark"), info.imageSourceDark},
        {QStringLiteral("subTitle"), info.subTitle},
        {QStringLiteral("imageUrls"), info.imageUrls},
        {QStringLiteral("jumpUrls"), info.jumpUrls},
    };
}

void DeviceModel::changeTally(int tally)
{
    if (tally == m_tally)
        return;
    m_tally = tally;
    emit countChanged();
}
