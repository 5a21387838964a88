#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// One row of a read-only overview table.
struct OverviewRow
{
    QString key; // the label
    QString value;
    QString state; // how the row is drawn: "remap", "multimedia", ...
    QString url;   // name part of the row's image
};
} // namespace ModelRows

// One table of an overview tab.
class OverviewModel : public RecordListModel<ModelRows::OverviewRow>
{
    Q_OBJECT
public:
    using CloudProfile = ModelRows::OverviewRow;

    explicit OverviewModel(QObject* parent = nullptr);

    void append(const QString& key, const QString& value, const QString& state, const QString& url)
    {
        appendRow({key, value, state, url});
    }
    void clearAll() { clearRows(ClearNotice::Reset); }
    // Sets the value of the first row with this key; false when none has it.
    bool setValueOf(const QString& key, const QString& value)
    {
        return setRowData(firstRowWhere([&key](const ModelRows::OverviewRow& row) { return row.key == key; }), value,
                          ValueRole);
    }

private:
    static constexpr int ValueRole = 1;
};
