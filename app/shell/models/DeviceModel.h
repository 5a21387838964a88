#pragma once

#include "DeviceDataInfo.h"
#include "RecordListModel.h"

#include <QList>
#include <QVariantMap>

// The home page's row of devices (and advertisements), owned by the device
// list; the pairing page keeps a second one.
class DeviceModel : public RecordListModel<DeviceDataInfo>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
public:
    // The roles that updateItem changes, by their place in the role list.
    enum Role { BatteryValueRole = 6, BatteryStatusRole = 10, CurConfigNameRole = 11 };

    explicit DeviceModel(QObject* parent = nullptr);

    void append(const DeviceDataInfo& info);
    void insert(int index, const DeviceDataInfo& info);
    bool replace(int index, const DeviceDataInfo& info);
    void remove(int index);
    void removeItem(const QString& devicePath);
    void clear();
    void updateItem(int index, const QVariant& value, int role);
    DeviceDataInfo at(int index) const;
    QList<DeviceDataInfo> dataList() const;

    int count() const { return rowCount(); }
    void setCount(int count);

    Q_INVOKABLE void setCurrentIndex(int currentIndex) { m_currentIndex = currentIndex; }
    Q_INVOKABLE int currentIndex() const { return m_currentIndex; }
    Q_INVOKABLE QVariantMap get(int index) const;

signals:
    void countChanged();

private:
    void changeTally(int tally);

    int m_tally = 0;
    int m_currentIndex = -1;
};
