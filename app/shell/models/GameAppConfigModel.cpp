#include "GameAppConfigModel.h"

namespace {

using Item = GameAppConfigModel::GameAppConfigItem;

const RoleTable<Item>& gameAppRoles()
{
    static const RoleTable<Item> roles = {
        readOnlyField<&Item::appName>("appName"),
        readOnlyField<&Item::appIcon>("appIcon"),
        readOnlyField<&Item::mouseConfigId>("mouseConfigId"),
        readOnlyField<&Item::keyboardConfigId>("keyboardConfigId"),
        readOnlyField<&Item::configed>("configed"),
        readOnlyField<&Item::appPath>("appPath"),
        readOnlyField<&Item::keyboardName>("keyboardName"),
    };
    return roles;
}

constexpr int MouseConfigIdRole = Qt::UserRole + 3;
constexpr int KeyboardConfigIdRole = Qt::UserRole + 4;
constexpr int ConfigedRole = Qt::UserRole + 5;
constexpr int KeyboardNameRole = Qt::UserRole + 7;

} // namespace

GameAppConfigModel::GameAppConfigModel(QObject* parent)
    : RecordListModel(gameAppRoles(), {RolesFromUser, false, Edit::None}, parent)
{
}

void GameAppConfigModel::addGameAppConfig(const QString& appName, const QString& appIcon, const QString& path,
                                          bool configed, int mouseConfigId, int keyboardConfigId,
                                          const QString& keyboardName)
{
    appendRow({appName, appIcon, path, mouseConfigId, keyboardConfigId, keyboardName, configed});
}

void GameAppConfigModel::updateGameAppConfig(int index, bool configed, int mouseConfigId, int keyboardConfigId,
                                             const QString& keyboardName)
{
    if (!isRow(index))
        return;
    Item& item = rowsInPlace()[index];
    item.configed = configed;
    item.mouseConfigId = mouseConfigId;
    item.keyboardConfigId = keyboardConfigId;
    item.keyboardName = keyboardName;
    notifyChanged(index, {MouseConfigIdRole, KeyboardConfigIdRole, ConfigedRole, KeyboardNameRole});
}
