#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>

// How a connection frames its requests: the report id heading every request,
// the target byte that addresses the device behind a receiver, the number of
// bytes read for a reply, and the pause before and after each write.
struct TAVIX_DEVICE_EXPORT ProtocolFraming
{
    unsigned char reportId = 0xBA;
    unsigned char target = 0xFF;
    unsigned char replyLength = 32;
    int delayMs = 1;

    // Chosen by chip type, connection type, device type and model name.
    static ProtocolFraming forDevice(const QString& connectType, const QString& deviceName, int deviceType,
                                     int chipType);
};
