#include "ProductColorModel.h"

namespace {

using ProductColorInfo = ProductColorModel::ProductColorInfo;

const RoleTable<ProductColorInfo>& productColorRoles()
{
    static const RoleTable<ProductColorInfo> roles = {
        readOnlyField<&ProductColorInfo::id>("id"),
        readOnlyField<&ProductColorInfo::colorName>("colorName"),
        readOnlyField<&ProductColorInfo::rectColor>("rectColor"),
        readOnlyField<&ProductColorInfo::textColor>("textColor"),
    };
    return roles;
}

} // namespace

ProductColorModel::ProductColorModel(QObject* parent)
    : RecordListModel(productColorRoles(), {RolesFromZero, true, Edit::None}, parent)
{
}

ProductColorModel::ProductColorInfo ProductColorModel::getProductColorInfoAtId(int id) const
{
    const int row = firstRowWhere([id](const ProductColorInfo& info) { return info.id == id; });
    return row >= 0 ? rows().at(row) : ProductColorInfo();
}
