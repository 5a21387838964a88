#include "KeyModel.h"

namespace {

const RoleTable<KeyModel::KeyInfo>& keyRoles()
{
    static const RoleTable<KeyModel::KeyInfo> roles = {
        field<&KeyModel::KeyInfo::id>("id"),
        field<&KeyModel::KeyInfo::layoutID>("layoutID"),
        field<&KeyModel::KeyInfo::type>("type"),
        field<&KeyModel::KeyInfo::stype>("stype"),
        field<&KeyModel::KeyInfo::code>("code"),
        field<&KeyModel::KeyInfo::name>("name"),
        field<&KeyModel::KeyInfo::img>("img"),
        field<&KeyModel::KeyInfo::remapName>("remapName"),
        field<&KeyModel::KeyInfo::remapImg>("remapImg"),
        field<&KeyModel::KeyInfo::x>("x"),
        field<&KeyModel::KeyInfo::y>("y"),
        field<&KeyModel::KeyInfo::alignLeft>("alignLeft"),
    };
    return roles;
}

} // namespace

KeyModel::KeyModel(QObject* parent)
    : RecordListModel(keyRoles(), {RolesFromZero, true, Edit::Always}, parent)
{
}

void KeyModel::modifyAtIndex(int type, const QString& remapName, const QString& remapImg, int index)
{
    if (!isRow(index)) {
        logInvalidIndex("modifyAtIndex", index);
        return;
    }
    changeUnderReset([&](QVector<KeyInfo>& keys) {
        keys[index].type = type;
        keys[index].remapName = remapName;
        keys[index].remapImg = remapImg;
    });
}
