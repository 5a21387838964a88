#include "CustomDisplayTextModel.h"

namespace {

using TextItem = CustomDisplayTextModel::TextItem;

const RoleTable<TextItem>& textItemRoles()
{
    static const RoleTable<TextItem> roles = {
        field<&TextItem::itemId>("itemId"),   field<&TextItem::name>("name"), field<&TextItem::isShow>("isShow"),
        field<&TextItem::picPath>("picPath"), field<&TextItem::time>("time"),
    };
    return roles;
}

constexpr int ItemIdRole = Qt::UserRole + 1;
constexpr int NameRole = Qt::UserRole + 2;
constexpr int IsShowRole = Qt::UserRole + 3;
constexpr int PicPathRole = Qt::UserRole + 4;
constexpr int TimeRole = Qt::UserRole + 5;

} // namespace

CustomDisplayTextModel::CustomDisplayTextModel(QObject* parent)
    : RecordListModel(textItemRoles(), {RolesFromUser, false, Edit::Always}, parent)
{
}

void CustomDisplayTextModel::update(int index, int itemId, const QString& name, bool isShow, const QString& picPath,
                                    int time)
{
    if (!isRow(index))
        return;
    rowsInPlace()[index] = {itemId, name, isShow, picPath, time};
    notifyChanged(index, {ItemIdRole, NameRole, IsShowRole, PicPathRole, TimeRole});
}

void CustomDisplayTextModel::setShow(int index, bool isShow)
{
    setRowData(index, isShow, IsShowRole);
}

void CustomDisplayTextModel::setTime(int index, int time)
{
    setRowData(index, time, TimeRole);
}

void CustomDisplayTextModel::setPath(int index, const QString& picPath)
{
    setRowData(index, picPath, PicPathRole);
}

QVariantMap CustomDisplayTextModel::get(int index) const
{
    if (!isRow(index))
        return {};
    const TextItem& item = rows().at(index);
    return {
        {QStringLiteral("id"), item.itemId},     {QStringLiteral("name"), item.name},
        {QStringLiteral("isShow"), item.isShow}, {QStringLiteral("picPath"), item.picPath},
        {QStringLiteral("time"), item.time},
    };
}

int CustomDisplayTextModel::findIndexByName(const QString& name) const
{
    return firstRowWhere([&](const TextItem& item) { return item.name == name; });
}
