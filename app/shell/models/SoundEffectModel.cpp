#include "SoundEffectModel.h"

namespace {

using SoundEffect = SoundEffectModel::SoundEffect;

const RoleTable<SoundEffect>& soundEffectRoles()
{
    static const RoleTable<SoundEffect> roles = {
        field<&SoundEffect::id>("id"),
        field<&SoundEffect::name>("name"),
    };
    return roles;
}

} // namespace

SoundEffectModel::SoundEffectModel(QObject* parent)
    : RecordListModel(soundEffectRoles(), {RolesFromZero, true, Edit::Always}, parent)
{
}
