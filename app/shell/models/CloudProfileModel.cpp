#include "CloudProfileModel.h"

namespace {

const RoleTable<CloudProfileModel::CloudProfile>& cloudProfileRoles()
{
    static const RoleTable<CloudProfileModel::CloudProfile> roles = {
        field<&CloudProfileModel::CloudProfile::ID>("ID"),
        field<&CloudProfileModel::CloudProfile::device>("device"),
        field<&CloudProfileModel::CloudProfile::profile>("profile"),
        field<&CloudProfileModel::CloudProfile::date>("date"),
        field<&CloudProfileModel::CloudProfile::path>("path"),
    };
    return roles;
}

} // namespace

CloudProfileModel::CloudProfileModel(QObject* parent)
    : RecordListModel(cloudProfileRoles(), {RolesFromZero, false, Edit::Always}, parent)
{
}

void CloudProfileModel::removeAtIndex(int index)
{
    if (!removeRowAt(index))
        logInvalidIndex("removeAtIndex", index);
}
