#include "DpiModel.h"

namespace {

const RoleTable<DpiModel::DpiInfo>& dpiRoles()
{
    static const RoleTable<DpiModel::DpiInfo> roles = {
        field<&DpiModel::DpiInfo::Id>("Id"),
        field<&DpiModel::DpiInfo::DpiX>("DpiX"),
        field<&DpiModel::DpiInfo::DpiY>("DpiY"),
        field<&DpiModel::DpiInfo::OpenXY>("OpenXY"),
    };
    return roles;
}

} // namespace

DpiModel::DpiModel(QObject* parent)
    : RecordListModel(dpiRoles(), {RolesFromZero, true, Edit::Always}, parent)
{
}

void DpiModel::append(int dpiX, int dpiY, bool openXY)
{
    appendRow({rowCount(), dpiX, dpiY, openXY});
}

bool DpiModel::deleteAtIndex(int index)
{
    if (index < 1 || !removeRowAt(index)) {
        logInvalidIndex("deleteAtIndex", index);
        return false;
    }
    return true;
}

DpiModel::DpiInfo DpiModel::getDpiInfoAtIndex(int index) const
{
    if (!isRow(index)) {
        logInvalidIndex("getDpiInfoAtIndex", index);
        return {};
    }
    return rows().at(index);
}
