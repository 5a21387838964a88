#pragma once

#include "FactoryPairingForRealtek.h"

// The production-line writer of Telink-based mice and keyboards: the root's
// sequence, with both RF values taken crosswise from the units' serial
// numbers. The device gets the receiver's serial number through a CRC-16 and
// a fixed expansion; the receiver gets the device's serial number with a
// device-kind byte, in the place its kind has.
class TAVIX_DEVICE_EXPORT FactoryPairingForTelink : public FactoryPairingForRealtek
{
    Q_OBJECT

public:
    explicit FactoryPairingForTelink(QObject* parent = nullptr);

    // Reads "SN" of both maps and "DeviceType" of the device map; rfAddress
    // is not used.
    void SetParameters(QMap<QString, QVariant> deviceParams, QMap<QString, QVariant> receiverParams,
                       quint32 rfAddress) override;
    // The receiver value three times at 0x0001A000 (mouse) or 0x0001A00C.
    bool updateDongleRFAddress(quint32 value) override;

    // CRC-16/MCRF4XX when started from 0xFFFF; a length of 0 or less gives init.
    static quint16 tsync_crc16(quint16 init, const unsigned char* data, int length);
    // Each 2-bit group written twice into a nibble, group 0 in the top
    // nibble, then XOR 0x33333333.
    static quint32 tsync_access_code_16to32(quint16 value);

private:
    // 1 mouse, 2 any other device.
    unsigned char m_deviceKind = 0;
};
