#include "PicModel.h"

namespace {

using Pic = PicModel::Pic;

const RoleTable<Pic>& picRoles()
{
    static const RoleTable<Pic> roles = {
        field<&Pic::id>("id"),
        field<&Pic::name>("name"),
        field<&Pic::picPath>("picPath"),
    };
    return roles;
}

} // namespace

PicModel::PicModel(QObject* parent)
    : RecordListModel(picRoles(), {RolesFromZero, true, Edit::Always}, parent)
{
}

bool PicModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!RecordListModel::setData(index, value, role))
        return false;
    emit currentIndexChanged();
    return true;
}

void PicModel::append(int id, const QString& name, const QString& picPath)
{
    appendRow({id, name, picPath}, [this] { followRowCount(); });
}

// The picture before the removed one comes to the front; removing the first
// picture brings the new first one to the front.
bool PicModel::deleteAtIndex(int index)
{
    const bool removed = removeRowAt(index, [this, index] {
        followRowCount();
        setCurrentIndex(index - 1);
        if (index == 0 && m_currentIndex != 0) {
            m_currentIndex = 0;
            emit currentIndexChanged();
        }
    });
    if (!removed)
        logInvalidIndex("deleteAtIndex", index);
    return removed;
}

void PicModel::clearAll()
{
    if (!clearRows(ClearNotice::Reset, [this] { setCount(0); }))
        setCount(0);
}

QVariantMap PicModel::get(int index) const
{
    if (!isRow(index)) {
        logInvalidIndex("get", index);
        return {};
    }
    const Pic& pic = rows().at(index);
    return {
        {QStringLiteral("id"), pic.id}, {QStringLiteral("name"), pic.name}, {QStringLiteral("picPath"), pic.picPath}};
}

void PicModel::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
}

void PicModel::setCurrentIndex(int currentIndex)
{
    if (currentIndex == m_currentIndex)
        return;
    m_currentIndex = currentIndex;
    emit currentIndexChanged();
}
