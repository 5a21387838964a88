#pragma once

#include "DevicePairing.h"
#include "PairingCatalogue.h"

#include <QMap>
#include <QStringList>

// Pairs a device through a Telink receiver, in two passes: the first writes
// the target product id into the receiver with a raw report, the second,
// once the receiver has enumerated again, switches it into the Telink
// pairing mode with the model's Bluetooth LE product id and asks once
// whether the device has paired. Every step is announced by postMsg.
class TAVIX_DEVICE_EXPORT DevicePairingForTelink : public DevicePairing
{
    Q_OBJECT

public:
    DevicePairingForTelink(QString deviceName, QString connectType, QObject* parent = nullptr);
    // For production tools, which give the model with SetParameters.
    explicit DevicePairingForTelink(QObject* parent = nullptr);

    // "DeviceRealName", "WirelessPid" and "tarPid"; value is not used.
    void SetParameters(QMap<QString, QVariant> params, unsigned value);

    // Writes the product-id report; the receiver sends no answer.
    bool ChangePid(int pid);

    QString getDeviceNameFromDgPid(int pid) const;
    int getDgPidFromDeviceName(const QString& name) const;
    int getDevicePidFromDeviceName(const QString& name) const;
    int getBlePidFromDeviceName(const QString& name) const;
    // -1 for a name the catalogue does not hold.
    int getChipTypeByDeviceName(const QString& name) const;
    // 0xA5 for the second brand's models, 0 otherwise.
    int getProductTypeByDeviceName(const QString& name) const;
    QStringList extractTelinkKeyboardModels() const;
    void buildCorvaneProductMap();

    int blePid() const { return m_blePid; }

signals:
    void postMsg(QString msg);

protected:
    void run() override;
    void announceFailure(Failure why) override;

    PairingCatalogue m_catalogue;

private:
    void takeBlePid();
    // The target model fits the receiver: the same device type as the
    // model it stands for now, and a Telink chip.
    bool modelFits() const;
    QString waitForReceiver();
    bool openWithRetries();
    // The second pass: pairing mode and one question.
    void pair(Pass& pass);

    int m_blePid = 0;
    QMap<QString, int> m_corvaneProducts;
};
