#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>

// The command frames of the HID-DFU loader: start flag, frame length,
// command and its inverse, payload, then the CRC-16/XMODEM of everything
// before it, all little-endian.
class TAVIX_DEVICE_EXPORT BurnFrame
{
public:
    // Erase sizes from here up are sent as they are.
    static constexpr quint32 UnalignedEraseLimit = 0xF0FFFFFF;
    static constexpr quint32 EraseUnit = 4096;
    // The erase size that clears the whole flash.
    static constexpr quint32 EraseEverything = 0xFFFFFFFF;

    // Where an image goes: its burn address, its length and the erase size sent.
    struct Placement
    {
        quint32 address = 0;
        quint32 length = 0;
        quint32 eraseSize = 0;
    };

    // An image placed in flash, of that kind (imageKind).
    static QByteArray image(const Placement& placement, quint8 kind);
    static QByteArray keyValue(const Placement& placement, quint16 eraseFlag);
    static QByteArray factory(const Placement& placement);
    // The one-time-programmable and version areas take only a length.
    static QByteArray otp(quint32 length);
    static QByteArray version(quint32 length);
    // An image frame of nothing that erases the whole flash.
    static QByteArray eraseAll();
    // Ends the list: the loader keeps what it took and restarts.
    static QByteArray closing();

    // Rounded up to whole erase units, unless aligned or at the limit.
    static quint32 eraseSize(quint32 size);
    // The kind an image frame carries for that image type.
    static quint8 imageKind(int type);

private:
    static QByteArray frame(quint8 command, const QByteArray& payload);
};
