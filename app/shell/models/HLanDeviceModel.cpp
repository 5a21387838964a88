#include "HLanDeviceModel.h"

#include <utility>

namespace {

const RoleTable<HLanDeviceItem>& hlanRoles()
{
    static const RoleTable<HLanDeviceItem> roles = {
        readOnlyField<&HLanDeviceItem::deviceName>("deviceName"),
        readOnlyField<&HLanDeviceItem::deviceID>("deviceID"),
        readOnlyField<&HLanDeviceItem::ipAddress>("ipAddress"),
        readOnlyField<&HLanDeviceItem::rfAddress>("rfAddress"),
        readOnlyField<&HLanDeviceItem::deviceStatus>("deviceStatus"),
        readOnlyField<&HLanDeviceItem::isSelect>("isSelect"),
    };
    return roles;
}

} // namespace

HLanDeviceModel::HLanDeviceModel(QObject* parent)
    : RecordListModel(hlanRoles(), {RolesFromUser, false, Edit::None}, parent)
{
}

bool HLanDeviceModel::swapDevices(int from, int to)
{
    if (!isRow(from) || !isRow(to) || from == to)
        return false;
    changeUnderReset([&](QVector<HLanDeviceItem>& devices) { std::swap(devices[from], devices[to]); });
    return true;
}
