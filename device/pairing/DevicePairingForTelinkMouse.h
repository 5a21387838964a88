#pragma once

#include "DevicePairing.h"
#include "PairingCatalogue.h"

#include <QStringList>

// Pairs an office mouse into one of the device slots of its receiver, which
// keeps several devices (Telink and NearLink receivers of the office series).
// The base sequence's steps, with the office pairing command, which carries
// a fresh access address and the slot, and polls of the pairing state.
// Every step is announced by postMsg.
class TAVIX_DEVICE_EXPORT DevicePairingForTelinkMouse : public DevicePairing
{
    Q_OBJECT

public:
    DevicePairingForTelinkMouse(QString deviceName, QString connectType, QObject* parent = nullptr);
    // For production tools, which give the model and address with SetParameters.
    explicit DevicePairingForTelinkMouse(QObject* parent = nullptr);

    // The slot the mouse takes in the receiver.
    void setDeviceID_YZ(int id) override;
    int deviceSlot() const { return m_pairDeviceId; }

    // "DeviceRealName", "WirelessPid" and "tarPid"; the pairing then sends
    // m_rfAddress (set by the caller) with mode instead of a fresh address
    // and the slot. value is not used.
    void SetParameters(QMap<QString, QVariant> params, unsigned value, int mode);
    // The product-id change with the word 0x3040; the sequence uses 0x3003.
    bool changePid(int pid);
    int getDongleRF(unsigned char, int) { return 0; }
    int getDgPidFromDeviceName(const QString& name) const;
    int getDevicePidFromDeviceName(const QString& name) const;
    // -1 for a name the catalogue does not hold.
    int getChipTypeByDeviceName(const QString& name) const;
    QStringList extractTelinkMouseModels() const;

    // The access address used for the pairing command.
    quint32 m_rfAddress = 0;

signals:
    void postMsg(QString msg);

protected:
    void run() override;
    void announceFailure(Failure why) override;

private:
    bool changeFirst();
    bool enterPairingMode(Pass& pass);
    void waitForDevice(Pass& pass);

    PairingCatalogue m_catalogue;
    bool m_generateAddress;
    int m_pairModeValue = 0;
    int m_pairDeviceId = 0;
};
