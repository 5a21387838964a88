#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// One button of a mouse, drawn as a label on the device picture.
struct KeyInfo
{
    int id = -1;
    int x = -1; // label position on the picture, unscaled pixels
    int y = -1;
    int layoutID = -1;
    int type = -1; // the function now assigned
    int code = -1;
    int stype = -1;
    QString name; // the button's default function
    QString img;
    QString remapName; // empty or equal to name when not remapped
    QString remapImg;
    bool alignLeft = true;
};
} // namespace ModelRows

// The buttons of a mouse, for the DPI and button remapping pages.
class KeyModel : public RecordListModel<ModelRows::KeyInfo>
{
    Q_OBJECT
public:
    using KeyInfo = ModelRows::KeyInfo;

    explicit KeyModel(QObject* parent = nullptr);

    void setKeyInfoList(const QVector<KeyInfo>& list) { resetRows(list); }
    // The rows in place for the managers; changes made through it reach no view.
    QVector<KeyInfo>& keyInfoList() { return rowsInPlace(); }

    Q_INVOKABLE void modifyAtIndex(int type, const QString& remapName, const QString& remapImg, int index);
};
