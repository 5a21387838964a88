#pragma once

#include "FactoryPairingFor54.h"

// The production-line writer of CH585-based devices: the nRF54 writer's run
// and receiver step, with a wired-device step that writes no product id and
// a device record set of five receiver slots, written through the radio
// module's memory command.
class TAVIX_DEVICE_EXPORT FactoryPairingForCh585 : public FactoryPairingFor54
{
    Q_OBJECT

public:
    explicit FactoryPairingForCh585(QObject* parent = nullptr);

    // Rows of chip type 8 that are keyboards; rows of chip type 6 or 3 of any
    // kind. Ascending name order.
    QStringList extractCh585KeyboardModels() const;
    QStringList extractNordic54MouseModels() const;
    // Element 1 of the model's row; 0 when none.
    quint16 getDevicePidFromDeviceName(const QString& name) const;

    bool setDeviceRF(QMap<QString, QVariant> params) override;
    // 5A at 0x0C, RF at 0x10, the backup at 0x14, the paired-receiver record
    // at 0x24 and the slot at 0x80 + 12 × index.
    bool updateDeviceRFAddress(quint32 rf) override;
    // The frame goes to the radio module's memory.
    bool writeDeviceMemory(quint32 address, const QByteArray& data) override;
};
