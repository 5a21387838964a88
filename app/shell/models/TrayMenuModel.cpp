#include "TrayMenuModel.h"

namespace {

using MenuItem = TrayMenuModel::MenuItem;

const RoleTable<MenuItem>& menuRoles()
{
    static const RoleTable<MenuItem> roles = {
        readOnlyField<&MenuItem::group>("group"),
        readOnlyField<&MenuItem::buttonIndex>("buttonIndex"),
        readOnlyField<&MenuItem::typeImage>("type_image"),
        readOnlyField<&MenuItem::name>("name"),
        readOnlyField<&MenuItem::battery>("battery"),
        readOnlyField<&MenuItem::connectType>("connect_type"),
        readOnlyField<&MenuItem::batteryStatus>("batteryStatus"),
        readOnlyField<&MenuItem::curConfigName>("curConfigName"),
        readOnlyField<&MenuItem::isActive>("isActive"),
    };
    return roles;
}

} // namespace

TrayMenuModel::TrayMenuModel(QObject* parent)
    : RecordListModel(menuRoles(), {RolesFromUser, false, Edit::None}, parent)
{
}

void TrayMenuModel::addItem(const QString& group, int buttonIndex, const QString& typeImage, const QString& name,
                            const QString& battery, const QString& connectType, int batteryStatus,
                            const QString& curConfigName, bool isActive)
{
    appendRow({group, buttonIndex, typeImage, name, battery, connectType, batteryStatus, curConfigName, isActive});
}

void TrayMenuModel::insertItemAt1(const MenuItem& item)
{
    insertRowAt(std::min(rowCount(), 1), item);
}

void TrayMenuModel::updateActiveState(int index, bool isActive)
{
    if (!isRow(index) || rows().at(index).isActive == isActive)
        return;
    rowsInPlace()[index].isActive = isActive;
    notifyChanged(index, {IsActiveRole});
}

void TrayMenuModel::setActiveDeviceByName(const QString& deviceName)
{
    changeUnderReset([&](QVector<MenuItem>& items) {
        for (MenuItem& item : items)
            item.isActive = item.name == deviceName;
    });
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {IsActiveRole});
}

void TrayMenuModel::updateActiveStates(int activeIndex, bool checked)
{
    changeUnderReset([&](QVector<MenuItem>& items) {
        for (int row = 0; row < items.size(); ++row)
            items[row].isActive = row == activeIndex && checked;
    });
}
