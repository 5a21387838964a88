#pragma once

#include "core/DeviceCatalogue.h"
#include "core/TavixDeviceGlobal.h"

#include <QStringList>

#include <functional>

// The production-line writers' copy of the catalogue: the main group unless
// a station (or a test) hands over rows of its own. Lookups compare names
// exactly and never add a row.
class TAVIX_DEVICE_EXPORT FactoryCatalogue
{
public:
    FactoryCatalogue();
    explicit FactoryCatalogue(DeviceCatalogue rows);

    // Element 1 (Pid) and 2 (WirelessPid) of the model's row; 0 when none.
    quint16 pid(const QString& name) const;
    quint16 wirelessPid(const QString& name) const;
    // Element 7 of the model's row; -1 when none.
    int chipType(const QString& name) const;

    // The names of the rows that pass keep, in ascending name order.
    QStringList models(const std::function<bool(const QString& name, const DeviceRow& row)>& keep) const;
    // The rows of one of these chip types, of the device type (-1: any),
    // whose names contain the text (case-sensitive; empty: any).
    QStringList models(const QList<int>& chipTypes, int deviceType = -1, const QString& text = QString()) const;

    const DeviceCatalogue& rows() const { return m_rows; }

private:
    const DeviceRow* find(const QString& name) const;

    DeviceCatalogue m_rows;
};
