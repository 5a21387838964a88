#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QString>

class QFile;

// Fills the bytes with zeros in a way the compiler keeps; nothing for length 0.
TAVIX_DEVICE_EXPORT void secureZeroMemory(void* data, unsigned long length);
// Wipes the array's bytes, then frees them. The array must not share them.
TAVIX_DEVICE_EXPORT void secureClear(QByteArray& bytes);

// The burner's shared file helpers.
class TAVIX_DEVICE_EXPORT Global
{
public:
    // The result of a failed ReadFileData.
    static constexpr unsigned int ReadFailed = 0xFFFFFFFF;

    // Reads the whole file into data, zero-filled to the file length + 1, and
    // returns that length (also in length). On failure data is empty and the
    // result ReadFailed. Links are not read.
    static unsigned int ReadFileData(const QString& path, QByteArray& data, unsigned int& length);
    // Reverses the order of the bytes in place.
    static void EndianSwap(unsigned char* data, unsigned int length);
    // Opens a package or key file for reading: only a regular file, never a
    // link, is one.
    static bool OpenForReading(QFile& file);
};
