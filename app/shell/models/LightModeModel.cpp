#include "LightModeModel.h"

namespace {

using LightModeInfo = LightModeModel::LightModeInfo;

const RoleTable<LightModeInfo>& lightModeRoles()
{
    static const RoleTable<LightModeInfo> roles = {
        field<&LightModeInfo::id>("id"),
        field<&LightModeInfo::name>("name"),
        field<&LightModeInfo::type>("type"),
    };
    return roles;
}

} // namespace

LightModeModel::LightModeModel(QObject* parent)
    : RecordListModel(lightModeRoles(), {RolesFromZero, true, Edit::Always}, parent)
{
}

bool LightModeModel::deleteAtIndex(int index)
{
    if (removeRowAt(index))
        return true;
    logInvalidIndex("deleteAtIndex", index);
    return false;
}
