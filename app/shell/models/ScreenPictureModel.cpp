#include "ScreenPictureModel.h"

namespace {

using PictureItem = ScreenPictureModel::PictureItem;

const RoleTable<PictureItem>& pictureRoles()
{
    static const RoleTable<PictureItem> roles = {
        field<&PictureItem::picturePath>("picturePath"), field<&PictureItem::pictureId>("pictureId"),
        field<&PictureItem::pictureName>("pictureName"), field<&PictureItem::isUploaded>("isUploaded"),
        field<&PictureItem::isShow>("isShow"),
    };
    return roles;
}

constexpr int PicturePathRole = Qt::UserRole + 1;
constexpr int PictureNameRole = Qt::UserRole + 3;
constexpr int IsUploadedRole = Qt::UserRole + 4;
constexpr int IsShowRole = Qt::UserRole + 5;

} // namespace

ScreenPictureModel::ScreenPictureModel(QObject* parent)
    : RecordListModel(pictureRoles(), {RolesFromUser, false, Edit::None}, parent)
{
}

void ScreenPictureModel::addPicture(const QString& picturePath, const QString& pictureName, bool isUploaded,
                                    bool isShow)
{
    appendRow({picturePath, m_nextPictureId++, pictureName, isUploaded, isShow});
}

QString ScreenPictureModel::getPicturePath(int pictureId) const
{
    const int row = rowOf(pictureId);
    return isRow(row) ? rows().at(row).picturePath : QString();
}

QString ScreenPictureModel::getPictureName(int pictureId) const
{
    const int row = rowOf(pictureId);
    return isRow(row) ? rows().at(row).pictureName : QString();
}

void ScreenPictureModel::setUploadStatus(int pictureId, bool isUploaded)
{
    store(rowOf(pictureId), isUploaded, IsUploadedRole);
}

void ScreenPictureModel::setPicturePath(int pictureId, const QString& picturePath)
{
    store(rowOf(pictureId), picturePath, PicturePathRole);
}

void ScreenPictureModel::setName(int pictureId, const QString& pictureName)
{
    store(rowOf(pictureId), pictureName, PictureNameRole);
}

void ScreenPictureModel::setIsShow(int pictureId, bool isShow)
{
    store(rowOf(pictureId), isShow, IsShowRole);
}

void ScreenPictureModel::setUploadStatusByName(const QString& pictureName, bool isUploaded)
{
    store(rowNamed(pictureName), isUploaded, IsUploadedRole);
}

void ScreenPictureModel::clearAll()
{
    clearRows(ClearNotice::Reset);
    m_nextPictureId = 1;
}

int ScreenPictureModel::rowOf(int pictureId) const
{
    return firstRowWhere([&](const PictureItem& item) { return item.pictureId == pictureId; });
}

int ScreenPictureModel::rowNamed(const QString& pictureName) const
{
    return firstRowWhere([&](const PictureItem& item) { return item.pictureName == pictureName; });
}

// The model has no setData for views; its own setters store and notify even
// when the value is unchanged.
void ScreenPictureModel::store(int row, const QVariant& value, int role)
{
    if (!isRow(row))
        return;
    roleField(role)->write(rowsInPlace()[row], value);
    notifyChanged(row, {role});
}
