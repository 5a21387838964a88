#pragma once

#include "mouse/telink/MouseForTelink.h"

// The mouse on a NearLink BS21E chip: the Telink mouse with twelve key
// records, its receiver's version in the other order, macros offered, its
// own DPI ranges and blocks, and a status report (id 0xBB) on every link.
class TAVIX_DEVICE_EXPORT MouseForNearLink21E : public MouseForTelink
{
    Q_OBJECT

public:
    MouseForNearLink21E(QString name, QString connectType, QObject* parent = nullptr);

    // "V" and reply bytes 1, 2, 3 and 4.
    QVariantMap getDgFWVersion() override;
    QVariantMap getSupportParameterInfo() override;
    QVariantMap getDPISupportInfo() override;
    QVariantMap getBleDPISupportInfo() override;

    // Status reports: on the receiver links the DPI level (0-based) and the
    // report-rate code, over Bluetooth LE the current DPI value, whose level
    // becomes the current one; battery and its state on both.
    void RecvSlot(unsigned char* report) override;

    // Kind 0x07 is the disabled record only with bytes 1-3 zero; with the
    // step 1, 2 or 8 in byte 2 it is the tilt of the wheel on keys 7 and 8.
    QVariantMap bufTOFunc(int& keyType, unsigned char* record, int keyId) override;

protected:
    DpiTransfers dpiTransfers() const override;

private:
    void decodeReceiverStatus(const QByteArray& report);
    void decodeBleStatus(const QByteArray& report);
};
