#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>

// One image of a firmware package. Numbers are held as text: "0x" and
// lower-case hexadecimal digits, or decimal.
struct TAVIX_DEVICE_EXPORT BIN_INFO
{
    // The package file that holds the image.
    QString filePath;
    // Empty for a raw image.
    QString imageName;
    // Byte offset of the image in the package file.
    QString fileIndex;
    QString fileSize;
    QString burnAddr;
    QString eraseSize;
    // Image type: 0 loader, 2 key-value storage, 3 and 4 one-time-programmable
    // area, 6 factory area, 7 version area, any other an ordinary image.
    int type = 1;

    unsigned int GetFileIndex() const { return Str2U32DecHex(fileIndex); }
    unsigned int GetFileSize() const { return Str2U32DecHex(fileSize); }

    // Hexadecimal after an exact "0x", decimal otherwise; 0 for anything
    // that is not a number.
    static unsigned int Str2U32DecHex(const QString& text);
};
