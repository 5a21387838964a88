#pragma once

#include "DevicePairing.h"

// Pairs a device through a NearLink receiver. The receiver keeps its product
// id and takes no access address: it is switched into pairing mode, with
// three chances, and asked for its pairing state until a device has paired.
class TAVIX_DEVICE_EXPORT DevicePairingNearLink : public DevicePairing
{
    Q_OBJECT

public:
    DevicePairingNearLink(QString deviceName, QString connectType, QObject* parent = nullptr);

protected:
    void run() override;

private:
    int m_pairModeAttempts;
};
