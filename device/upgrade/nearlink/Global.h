#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QString>

class QFile;

// Fills the bytes with zeros in a way the compiler keeps; nothing for length 0.
TAVIX_DEVICE_EXPORT void secureZeroMemory(void* data, unsigned long length);
// Wipes the array's bytes, then frees them. The array must not share them.
TAVIX_DEVICE_EXPORT void secureClear(QByteArray& bytes);

// The burner's shared file helpers and burn settings.
class TAVIX_DEVICE_EXPORT Global
{
public:
    // Chip kinds, as the burn settings number them.
    using ChipType = int;

    // Every command frame starts with it.
    static constexpr quint32 chlStartFlag = 0xF5E6D7C8;

    // The timer settings, in ms, as ReadCfgSub leaves them for
    // currentChipTypeId; set when the library loads. The burner's own waits
    // are NearLinkTiming's.
    static int currentChipTypeId;
    static int timerPlus;
    static int timerIdWaitInterruptFlagTimeout;
    static int timerIdWaitBurnStartCTimeout;
    static int timerIdWaitCommonTimeout;
    static int timerIdWaitLongTimeout;
    static int timerIdWaitShortTimeout;
    static int timerIdWaitCommonPrecision;
    static int timerIdCompliteTimeout;
    static int timerIdRetryTimeout;
    // When the library loaded, as "_yyyyMMddhhmmss".
    static const QString dataTime;

    // Sets the timer settings for currentChipTypeId (chip 4 waits five
    // times as long) and returns the short timeout.
    static int ReadCfgSub();
    // Chips that count their loader images in the burn progress.
    static bool IsUSBType(ChipType chipType);
    // Nothing is done about a failed action here: the burner reports its
    // failures through its results.
    static void ActionFailed(unsigned int) { }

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
