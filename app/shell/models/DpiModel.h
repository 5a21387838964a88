#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// One DPI level.
struct DpiInfo
{
    int Id = -1;   // the row count when the level was appended
    int DpiX = -1; // the DPI value, or X when X and Y are separate
    int DpiY = -1;
    bool OpenXY = false; // X and Y set separately
};
} // namespace ModelRows

// The DPI levels of the DPI page.
class DpiModel : public RecordListModel<ModelRows::DpiInfo>
{
    Q_OBJECT
public:
    using DpiInfo = ModelRows::DpiInfo;

    explicit DpiModel(QObject* parent = nullptr);

    void append(int dpiX, int dpiY, bool openXY);
    // The first level cannot be removed; the others keep their Id.
    bool deleteAtIndex(int index);
    DpiInfo getDpiInfoAtIndex(int index) const;
    void setDpiInfoList(const QVector<DpiInfo>& list) { resetRows(list); }
    QVector<DpiInfo> getDpiInfoList() const { return rows(); }
};
