#pragma once

#include "core/DeviceCatalogue.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The catalogue as the Telink pairing classes look models up in it: by name,
// and by the product id their receiver carries. Of several models sharing a
// receiver product id the greatest name is taken.
class PairingCatalogue
{
public:
    PairingCatalogue();

    // The model's row; zeros for a name the catalogue does not hold.
    DeviceRow row(const QString& name) const;
    bool contains(const QString& name) const;
    // The model whose receiver carries this product id; empty when none.
    QString nameForReceiverPid(int pid) const;
    // The names of the models of this chip and device type (-1: any), in
    // ascending order.
    QStringList models(int chipType, int deviceType = -1) const;

private:
    DeviceCatalogue m_catalogue;
    QMap<quint16, QString> m_pidToName;
};
