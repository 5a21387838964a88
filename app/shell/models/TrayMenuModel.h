#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// One row of the tray menu: an action (group "0") or a device (group "1").
struct MenuItem
{
    QString group;
    int buttonIndex = 0; // the action passed to the tray's itemClicked
    QString typeImage;   // device-type picture
    QString name;        // action text or device name
    QString battery;     // level followed by "%"
    QString connectType; // connection picture
    int batteryStatus = 0;
    QString curConfigName;
    bool isActive = false; // the row's on/off switch
};
} // namespace ModelRows

// The rows of the tray menu. Views only read it; the tray and the menu's QML
// change it through the operations below.
class TrayMenuModel : public RecordListModel<ModelRows::MenuItem>
{
    Q_OBJECT
public:
    using MenuItem = ModelRows::MenuItem;
    static constexpr int IsActiveRole = RolesFromUser + 8;

    explicit TrayMenuModel(QObject* parent = nullptr);

    Q_INVOKABLE void addItem(const QString& group, int buttonIndex, const QString& typeImage, const QString& name,
                             const QString& battery, const QString& connectType, int batteryStatus,
                             const QString& curConfigName, bool isActive);
    // Below the first row (the "open" action), or first when empty.
    void insertItemAt1(const MenuItem& item);
    Q_INVOKABLE void removeItem(int index) { removeRowAt(index); }
    Q_INVOKABLE void clear() { clearRows(ClearNotice::Reset); }
    Q_INVOKABLE void updateActiveState(int index, bool isActive);
    // Only the row named deviceName is switched on.
    Q_INVOKABLE void setActiveDeviceByName(const QString& deviceName);
    // Only row activeIndex is switched on, and only when checked.
    Q_INVOKABLE void updateActiveStates(int activeIndex, bool checked);

    MenuItem item(int index) const { return isRow(index) ? rows().at(index) : MenuItem(); }
};
