#pragma once

#include "shell/models/RecordListModel.h"

namespace MacroRows {
// One macro stored on the device.
struct MacroInfo
{
    int id = -1;
    QString name;
    // Marked for export.
    bool selected = false;
};
} // namespace MacroRows

// The macros stored on the device, in the device's order with new ones at the
// end. Row index and macro id are independent: operations take a row unless
// they say id.
class MacroInfoModel : public RecordListModel<MacroRows::MacroInfo>
{
    Q_OBJECT
public:
    using MacroInfo = MacroRows::MacroInfo;

    static const QString DefaultNamePrefix;

    explicit MacroInfoModel(QObject* parent = nullptr);

    void setMacroInfoList(const QVector<MacroInfo>& list) { resetRows(list); }
    void append(int id, const QString& name);
    bool deleteAtIndex(int index);
    // {-1, "", false} for a row that does not exist.
    MacroInfo getMacroInfoAtIndex(int index) const;
    bool setMacroName(int index, const QString& name);

    Q_INVOKABLE void setItemSelected(int index, bool selected);
    Q_INVOKABLE void deselect();

    // The smallest id below limit that no row has, or -1.
    int getFirstAvailableId(int limit) const;
    // "Macro" and the smallest number from 1 that no row's name has.
    QString getFirstAvailableName() const;
};
