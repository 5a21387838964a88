#include "MacroInfoModel.h"

#include <QSet>

namespace {

enum Role { IdRole, NameRole, SelectedRole };

const RoleTable<MacroInfoModel::MacroInfo>& macroInfoRoles()
{
    static const RoleTable<MacroInfoModel::MacroInfo> roles = {
        field<&MacroInfoModel::MacroInfo::id>("id"),
        field<&MacroInfoModel::MacroInfo::name>("name"),
        field<&MacroInfoModel::MacroInfo::selected>("selected"),
    };
    return roles;
}

} // namespace

const QString MacroInfoModel::DefaultNamePrefix = QStringLiteral("Macro");

MacroInfoModel::MacroInfoModel(QObject* parent)
    : RecordListModel(macroInfoRoles(), {RolesFromZero, true, Edit::Always}, parent)
{
}

void MacroInfoModel::append(int id, const QString& name)
{
    appendRow({id, name, false});
}

bool MacroInfoModel::deleteAtIndex(int index)
{
    if (removeRowAt(index))
        return true;
    logInvalidIndex("deleteAtIndex", index);
    return false;
}

MacroInfoModel::MacroInfo MacroInfoModel::getMacroInfoAtIndex(int index) const
{
    if (isRow(index))
        return rows().at(index);
    logInvalidIndex("getMacroInfoAtIndex", index);
    return {};
}

bool MacroInfoModel::setMacroName(int index, const QString& name)
{
    if (!isRow(index)) {
        logInvalidIndex("setMacroName", index);
        return false;
    }
    changeUnderReset([&](QVector<MacroInfo>& macros) { macros[index].name = name; });
    return true;
}

void MacroInfoModel::setItemSelected(int index, bool selected)
{
    if (!setRowData(index, selected, SelectedRole))
        logInvalidIndex("setItemSelected", index);
}

void MacroInfoModel::deselect()
{
    for (int row = 0; row < rowCount(); ++row)
        setRowData(row, false, SelectedRole);
}

int MacroInfoModel::getFirstAvailableId(int limit) const
{
    QSet<int> taken;
    for (const MacroInfo& macro : rows())
        taken.insert(macro.id);
    for (int id = 0; id < limit; ++id) {
        if (!taken.contains(id))
            return id;
    }
    return -1;
}

QString MacroInfoModel::getFirstAvailableName() const
{
    QSet<QString> taken;
    for (const MacroInfo& macro : rows())
        taken.insert(macro.name);
    // More rows than numbers cannot all block one, so this ends.
    for (int number = 1;; ++number) {
        const QString name = DefaultNamePrefix + QString::number(number);
        if (!taken.contains(name))
            return name;
    }
}
