#pragma once

#include "RecordListModel.h"

#include <QVariantMap>

namespace ModelRows {
// One item a base station's screen can show in turn.
struct TextItem
{
    int itemId = -1; // 0 is the home picture
    QString name;
    bool isShow = false; // in the station's play order
    QString picPath;     // empty for no picture
    int time = 0;        // seconds on screen
};
} // namespace ModelRows

// The items of a station's custom display panel.
class CustomDisplayTextModel : public RecordListModel<ModelRows::TextItem>
{
    Q_OBJECT
public:
    using TextItem = ModelRows::TextItem;

    explicit CustomDisplayTextModel(QObject* parent = nullptr);

    void append(int itemId, const QString& name, bool isShow, const QString& picPath, int time)
    {
        appendRow({itemId, name, isShow, picPath, time});
    }
    void remove(int index) { removeRowAt(index); }
    void update(int index, int itemId, const QString& name, bool isShow, const QString& picPath, int time);
    void clear() { clearRows(ClearNotice::Reset); }
    void setShow(int index, bool isShow);
    void setTime(int index, int time);
    void setPath(int index, const QString& picPath);
    // The item number is under the key "id".
    QVariantMap get(int index) const;
    int findIndexByName(const QString& name) const;
};
