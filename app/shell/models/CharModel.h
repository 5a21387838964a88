#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// One function that a button can be given.
struct CharInfo
{
    QString keyword;
    QString name;
    QString alias;
    int type = -1;
    int stype = -1;
    int code = -1;
    int modifierCode = -1;
    QString image;
    QString tip;
};
} // namespace ModelRows

// The grid of assignable functions of the remapping page's AI controls.
class CharModel : public RecordListModel<ModelRows::CharInfo>
{
    Q_OBJECT
public:
    using CharInfo = ModelRows::CharInfo;

    explicit CharModel(QObject* parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return RecordListModel::rowCount(parent);
    }

    void setCharInfoList(const QVector<CharInfo>& list) { resetRows(list); }
    // Note the argument order: type, code, stype.
    CharInfo getSelectedCharInfo(int type, int code, int stype) const;
};
