#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>

#include <optional>

// The PnP ID of the device-information service: byte 0 the vendor id
// source, then vendor id, product id and product version, each 16 bits
// little-endian.
struct TAVIX_DEVICE_EXPORT PnpId
{
    static constexpr int IdsLength = 5; // up to the product id
    static constexpr int FullLength = 7;
    static constexpr quint8 BluetoothSigSource = 1;

    quint8 vendorIdSource = 0;
    quint16 vendorId = 0;
    quint16 productId = 0;
    quint16 productVersion = 0; // 0 when the value ends before it

    // Nothing when the value is shorter than minimumLength (at least IdsLength).
    static std::optional<PnpId> parse(const QByteArray& value, int minimumLength);
};
