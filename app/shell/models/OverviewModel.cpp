#include "OverviewModel.h"

namespace {

using Row = OverviewModel::CloudProfile;

const RoleTable<Row>& overviewRoles()
{
    static const RoleTable<Row> roles = {
        field<&Row::key>("key"),
        field<&Row::value>("value"),
        field<&Row::state>("state"),
        field<&Row::url>("url"),
    };
    return roles;
}

} // namespace

OverviewModel::OverviewModel(QObject* parent)
    : RecordListModel(overviewRoles(), {RolesFromZero, true, Edit::Always}, parent)
{
}
