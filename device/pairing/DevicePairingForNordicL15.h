#pragma once

#include "DevicePairing.h"

// Pairs a device through an nRF54L15 or nRF52 receiver, or through a station
// that holds one. The receiver's product id is written into three places of
// its memory and takes effect with a reset; the address goes without the
// gap byte; the pairing is confirmed by reading the address back.
class TAVIX_DEVICE_EXPORT DevicePairingForNordicL15 : public DevicePairing
{
    Q_OBJECT

public:
    DevicePairingForNordicL15(QString deviceName, QString connectType, QObject* parent = nullptr);

    // Writes pid into the receiver and resets it: false at the first
    // refusal, the rest skipped. Needs the open receiver of a run.
    bool ChangePid(int pid);

protected:
    void run() override;

private:
    bool enterPairingMode(Pass& pass);
    bool waitForDevice(Pass& pass);
    void confirmAddress(Pass& pass);
};
