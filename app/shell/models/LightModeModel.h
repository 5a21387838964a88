#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// One lighting effect.
struct LightModeInfo
{
    int id = -1;   // the device's number of the effect
    QString name;  // a translation source text
    int type = -1; // 1 dynamic, anything else static
};
} // namespace ModelRows

// The lighting effects of a keyboard's or a station's lighting page.
class LightModeModel : public RecordListModel<ModelRows::LightModeInfo>
{
    Q_OBJECT
public:
    using LightModeInfo = ModelRows::LightModeInfo;

    explicit LightModeModel(QObject* parent = nullptr);

    Q_INVOKABLE void append(int id, const QString& name, int type) { appendRow({id, name, type}); }
    bool deleteAtIndex(int index);
    // Announced as a reset even when the list is the one already held.
    void setLightModeInfoList(const QVector<LightModeInfo>& list) { resetRows(list); }
    void clear() { clearRows(ClearNotice::Reset); }
    LightModeInfo getLightModeInfo(int index) const { return isRow(index) ? rows().at(index) : LightModeInfo(); }
};
