#pragma once

#include "BIN_INFO.h"
#include "core/TavixDeviceGlobal.h"

#include <QByteArray>

// The command frames of the HID-DFU loader: start flag, frame length,
// command and its inverse, payload, then the CRC-16/XMODEM of everything
// before it, all little-endian.
class TAVIX_DEVICE_EXPORT BurnFrame
{
public:
    static constexpr quint32 StartFlag = 0xF5E6D7C8;
    // Erase sizes from here up are sent as they are.
    static constexpr quint32 UnalignedEraseLimit = 0xF0FFFFFF;
    static constexpr quint32 EraseUnit = 4096;

    // The frame that announces an image; empty for a loader, which the
    // loader already runs.
    static QByteArray forImage(const BIN_INFO& image);
    // Ends the list: the loader keeps what it took and restarts.
    static QByteArray closing();
    // Rounded up to whole erase units, unless aligned or at the limit.
    static quint32 eraseSize(quint32 size);

private:
    static QByteArray frame(quint8 command, const QByteArray& payload);
};
