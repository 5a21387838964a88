#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// One of the user's picture files kept for a station's screen.
struct PictureItem
{
    QString picturePath;
    int pictureId = 0; // given by the model
    QString pictureName;
    bool isUploaded = false;
    bool isShow = false;
};
} // namespace ModelRows

// The user's pictures for a station's screen. Pictures are numbered from 1
// in the order they are added; numbers are not given back on removal, only
// clearAll starts again from 1. Every change by number or name touches the
// first matching row only.
class ScreenPictureModel : public RecordListModel<ModelRows::PictureItem>
{
    Q_OBJECT
public:
    using PictureItem = ModelRows::PictureItem;

    explicit ScreenPictureModel(QObject* parent = nullptr);

    void addPicture(const QString& picturePath, const QString& pictureName, bool isUploaded, bool isShow);
    void removePicture(int pictureId) { removeRowAt(rowOf(pictureId)); }
    void removePictureByName(const QString& pictureName) { removeRowAt(rowNamed(pictureName)); }
    QString getPicturePath(int pictureId) const;
    QString getPictureName(int pictureId) const;
    void setUploadStatus(int pictureId, bool isUploaded);
    void setPicturePath(int pictureId, const QString& picturePath);
    void setName(int pictureId, const QString& pictureName);
    void setIsShow(int pictureId, bool isShow);
    void setUploadStatusByName(const QString& pictureName, bool isUploaded);
    void clearAll();

private:
    int rowOf(int pictureId) const;
    int rowNamed(const QString& pictureName) const;
    void store(int row, const QVariant& value, int role);

    int m_nextPictureId = 1;
};
