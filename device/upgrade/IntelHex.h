#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QString>

// The data of an Intel HEX file as one image. Every record is checked (hex
// digits, length, checksum, type), the data records must follow one another
// without gap or overlap, extended addresses (types 02 and 04) included, and
// the file ends at its end-of-file record. Anything else refuses the file:
// a wrong image is never taken for the right one.
class TAVIX_DEVICE_EXPORT IntelHex
{
public:
    struct Image
    {
        QByteArray data;
        // The address of the first data byte.
        quint32 address = 0;
        // Empty when the file was read; otherwise why it was refused.
        QString error;
    };

    static Image parse(const QByteArray& text);
};
