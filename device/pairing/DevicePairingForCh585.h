#pragma once

#include "DevicePairing.h"

// Pairs a device through a CH585 receiver: the base sequence's product-id
// change, the CH585 form of the address, and one pairing query instead of
// polls. Exported for production tools; the pairing page does not make it.
class TAVIX_DEVICE_EXPORT DevicePairingForCh585 : public DevicePairing
{
    Q_OBJECT

public:
    DevicePairingForCh585(QString deviceName, QString connectType, QObject* parent = nullptr);

protected:
    void run() override;

private:
    bool enterPairingMode(Pass& pass);
    void askOnce();
};
