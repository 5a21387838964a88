#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// What the NearLink package reader, the key decryption and the burner share.

// The image array: an ordered vector; the second parameter only names the
// element's argument type.
template<typename T, typename ArgT>
using QCArray = QVector<T>;

// The plain bytes of a decrypted package: its length is the package file's
// length plus one; both empty when nothing was decrypted.
struct ENCRYPT_BUFFER
{
    quint32 length = 0;
    QByteArray data;
};

// The burner's messages.
constexpr char IDS_STRING_32879[] = "======================================================";
constexpr char IDS_STRING_32880[] = "All images burn successfully";
constexpr char IDS_STRING_32897[] = "Connecting...";
constexpr char IDS_STRING_33109[] = "Hardware\\DeviceMap\\SerialComm";
constexpr char IDS_STRING_33091[] = "0x";
constexpr char IDS_STRING_33107[] = "Too many loader, burn will be fail.";
constexpr char IDS_STRING_33092[] = "Out of memory.";
constexpr char IDS_STRING_33093[] = "Too many image.";
constexpr char IDS_STRING_33094[] = "Crc error.";
