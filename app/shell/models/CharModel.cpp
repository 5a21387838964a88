#include "CharModel.h"

namespace {

const RoleTable<CharModel::CharInfo>& charRoles()
{
    static const RoleTable<CharModel::CharInfo> roles = {
        field<&CharModel::CharInfo::keyword>("keyword"),
        field<&CharModel::CharInfo::name>("name"),
        field<&CharModel::CharInfo::alias>("alias"),
        field<&CharModel::CharInfo::type>("type"),
        field<&CharModel::CharInfo::stype>("stype"),
        field<&CharModel::CharInfo::code>("code"),
        field<&CharModel::CharInfo::modifierCode>("modifierCode"),
        field<&CharModel::CharInfo::image>("image"),
        field<&CharModel::CharInfo::tip>("tip"),
    };
    return roles;
}

} // namespace

CharModel::CharModel(QObject* parent)
    : RecordListModel(charRoles(), {RolesFromZero, true, Edit::Always}, parent)
{
}

CharModel::CharInfo CharModel::getSelectedCharInfo(int type, int code, int stype) const
{
    const int row = firstRowWhere(
        [&](const CharInfo& info) { return info.type == type && info.code == code && info.stype == stype; });
    return row >= 0 ? rows().at(row) : CharInfo();
}
