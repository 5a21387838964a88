#include "ConfigureModel.h"

namespace {

const RoleTable<ConfigureModel::ConfigItem>& configureRoles()
{
    static const RoleTable<ConfigureModel::ConfigItem> roles = {
        field<&ConfigureModel::ConfigItem::name>("name"),
        field<&ConfigureModel::ConfigItem::id>("id"),
        field<&ConfigureModel::ConfigItem::configType>("configType"),
        namedRoleOnly<ConfigureModel::ConfigItem>("mouseConfigId"),
        namedRoleOnly<ConfigureModel::ConfigItem>("keyboardConfigId"),
    };
    return roles;
}

constexpr int NameRole = Qt::UserRole + 1;
constexpr int IdRole = Qt::UserRole + 2;

} // namespace

ConfigureModel::ConfigureModel(QObject* parent)
    : RecordListModel(configureRoles(), {RolesFromUser, false, Edit::Always}, parent)
{
}

void ConfigureModel::addMixedConfig(int mouseConfigId, int keyboardConfigId)
{
    m_mixedConfigs.append({mouseConfigId, keyboardConfigId});
}

void ConfigureModel::updateItem(int index, int id, const QString& name)
{
    setRowData(index, id, IdRole);
    setRowData(index, name, NameRole);
}

int ConfigureModel::rowOfId(int id) const
{
    return firstRowWhere([id](const ConfigItem& item) { return item.id == id; });
}
