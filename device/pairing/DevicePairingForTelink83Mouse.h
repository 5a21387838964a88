#pragma once

#include "DevicePairingForTelink.h"

// Pairs a Telink 8373 mouse; its receiver speaks the Telink sequence.
class TAVIX_DEVICE_EXPORT DevicePairingForTelink83Mouse : public DevicePairingForTelink
{
    Q_OBJECT

public:
    DevicePairingForTelink83Mouse(QString deviceName, QString connectType, QObject* parent = nullptr);
    explicit DevicePairingForTelink83Mouse(QObject* parent = nullptr);

    // The 8373 mice of the catalogue, in ascending order.
    QStringList extractTelink83MouseModels() const;
};
