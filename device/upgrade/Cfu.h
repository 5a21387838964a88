#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QVector>

#include <optional>

// Component Firmware Update over HID: a firmware part is one offer (from
// "ImgPacketFile.offer.bin") and a payload of records (from
// "ImgPacketFile.payload.bin"), sent as one offer command and one content
// command per record, each answered by an input report.
namespace Cfu {

constexpr int OfferSize = 16;
constexpr int RecordDataMax = 52;
constexpr int OfferCommandSize = 1 + OfferSize;
constexpr int ContentCommandSize = 9 + RecordDataMax;

constexpr unsigned char OfferReportId = 0x2D;
constexpr unsigned char ContentReportId = 0x2A;
// Offer byte 1: restart at once, take the image whatever its version.
constexpr unsigned char ForceResetAndVersion = 0xC0;
constexpr unsigned char FirstBlock = 0x80;
constexpr unsigned char LastBlock = 0x40;

constexpr int OfferAccepted = 1;
constexpr int OfferCommandReady = 4;
constexpr int ContentSuccess = 0;

// A payload record: a 32-bit little-endian address, a length byte n and n
// data bytes.
struct Record
{
    quint32 address = 0;
    QByteArray data;
};

// The records up to the first of length 0 or the end of the file. None when
// a record holds more than 52 bytes or does not lie wholly in the file, or
// when there is no record at all.
TAVIX_DEVICE_EXPORT std::optional<QVector<Record>> readPayload(const QByteArray& payload);

// The offer command of the file's first 16 bytes; empty when it has fewer.
TAVIX_DEVICE_EXPORT QByteArray offerCommand(const QByteArray& offerFile);
// The content command of records[index]: its flags, sequence number and
// address relative to the first record.
TAVIX_DEVICE_EXPORT QByteArray contentCommand(const QVector<Record>& records, int index);

// The status of an answer with its report id in byte 0; -1 when the answer
// is too short to hold it.
TAVIX_DEVICE_EXPORT int offerStatus(const QByteArray& answer);
TAVIX_DEVICE_EXPORT int contentStatus(const QByteArray& answer);
TAVIX_DEVICE_EXPORT bool offerAccepted(int status);

} // namespace Cfu
