#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// The configuration chosen for one device, for one application.
struct SubConfig
{
    QString deviceName;
    int deviceType = -1; // 0 keyboard, 1 mouse
    int configID = -1;
    QString configName; // a translation source text
};
} // namespace ModelRows

// The device bindings of one application of the "Games and Apps" list. A row
// is identified by the pair (deviceName, deviceType).
class SubConfigModel : public RecordListModel<ModelRows::SubConfig>
{
    Q_OBJECT
public:
    using SubConfig = ModelRows::SubConfig;

    explicit SubConfigModel(QObject* parent = nullptr);
    // A new model with the same parent and a copy of the rows.
    SubConfigModel(const SubConfigModel& other);
    SubConfigModel& operator=(const SubConfigModel& other);

    using RecordListModel::isRow;
    using RecordListModel::rows;

    void append(const QString& deviceName, const int& deviceType, int configID, const QString& configName);
    void deleteAtIndex(int index);
    // Updates every row of the device, or appends one when there is none.
    void updateConfigInfo(const QString& deviceName, const int& deviceType, int configID, const QString& configName);
    SubConfig getConfigInfo(const QString& deviceName, const int& deviceType) const;
};
