#include "SubConfigModel.h"

namespace {

const RoleTable<SubConfigModel::SubConfig>& subConfigRoles()
{
    static const RoleTable<SubConfigModel::SubConfig> roles = {
        field<&SubConfigModel::SubConfig::deviceName>("deviceName"),
        field<&SubConfigModel::SubConfig::deviceType>("deviceType"),
        field<&SubConfigModel::SubConfig::configID>("configID"),
        field<&SubConfigModel::SubConfig::configName>("configName"),
    };
    return roles;
}

constexpr int ConfigIdRole = 2;
constexpr int ConfigNameRole = 3;

} // namespace

SubConfigModel::SubConfigModel(QObject* parent)
    : RecordListModel(subConfigRoles(), {RolesFromZero, true, Edit::Always}, parent)
{
}

SubConfigModel::SubConfigModel(const SubConfigModel& other)
    : SubConfigModel(other.parent())
{
    rowsInPlace() = other.rows();
}

SubConfigModel& SubConfigModel::operator=(const SubConfigModel& other)
{
    if (this != &other)
        resetRows(other.rows());
    return *this;
}

void SubConfigModel::append(const QString& deviceName, const int& deviceType, int configID, const QString& configName)
{
    appendRow({deviceName, deviceType, configID, configName});
}

void SubConfigModel::deleteAtIndex(int index)
{
    if (!removeRowAt(index))
        logInvalidIndex("deleteAtIndex", index);
}

void SubConfigModel::updateConfigInfo(const QString& deviceName, const int& deviceType, int configID,
                                      const QString& configName)
{
    bool found = false;
    QVector<SubConfig>& configs = rowsInPlace();
    for (int row = 0; row < configs.size(); ++row) {
        if (configs.at(row).deviceName != deviceName || configs.at(row).deviceType != deviceType)
            continue;
        configs[row].configID = configID;
        configs[row].configName = configName;
        notifyChanged(row, {ConfigIdRole, ConfigNameRole});
        found = true;
    }
    if (!found)
        append(deviceName, deviceType, configID, configName);
}

SubConfigModel::SubConfig SubConfigModel::getConfigInfo(const QString& deviceName, const int& deviceType) const
{
    const int row = firstRowWhere(
        [&](const SubConfig& config) { return config.deviceName == deviceName && config.deviceType == deviceType; });
    return row >= 0 ? rows().at(row) : SubConfig();
}
