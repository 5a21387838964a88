#pragma once

#include "RecordListModel.h"

// One computer of the local network that a cross-screen mouse can switch to.
struct HLanDeviceItem
{
    QString deviceName;
    int deviceID = 0; // the computer's slot in the mouse, from 0
    QString ipAddress;
    QString rfAddress;
    int deviceStatus = 0;  // 1 online, 0 offline
    bool isSelect = false; // the computer that runs the program
};

// The computers a cross-screen mouse can switch between.
class HLanDeviceModel : public RecordListModel<HLanDeviceItem>
{
    Q_OBJECT
public:
    enum DeviceRoles {
        DeviceNameRole = Qt::UserRole + 1,
        DeviceIdRole,
        IpAddressRole,
        RfAddressRole,
        DeviceStatusRole,
        IsSelectRole,
    };
    Q_ENUM(DeviceRoles)

    explicit HLanDeviceModel(QObject* parent = nullptr);

    void addDevice(const HLanDeviceItem& item) { appendRow(item); }
    void clearDevices() { clearRows(ClearNotice::RowRemoval); }
    int deviceCount() const { return rowCount(); }
    // Both indexes must be distinct rows; announced as a reset.
    bool swapDevices(int from, int to);
};
