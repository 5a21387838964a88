#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>

#include <optional>

class QIODevice;

// Component Firmware Update over HID: a firmware part is one offer (from
// "ImgPacketFile.offer.bin") and a payload of records (from
// "ImgPacketFile.payload.bin"), sent as one offer command and one content
// command per record, each answered by an input report.
namespace Cfu {

constexpr int OfferSize = 16;
constexpr int RecordHeaderSize = 5;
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

// The 61 bytes of a content command: report id, flags, length, sequence
// number (16-bit), address (32-bit), then the data zero-padded to 52 bytes,
// numbers little-endian.
class TAVIX_DEVICE_EXPORT ContentData
{
public:
    ContentData();

    quint8 flags() const;
    void setFlags(quint8 flags);
    quint8 length() const;
    quint16 sequence() const;
    void setSequence(quint16 sequence);
    quint32 address() const;
    void setAddress(quint32 address);
    QByteArray data() const;
    // Sets the length too; false, and nothing changed, beyond 52 bytes.
    bool setData(const QByteArray& data);
    const QByteArray& bytes() const { return m_bytes; }

private:
    void setNumber(int at, int size, quint32 value);

    QByteArray m_bytes;
};

enum class RecordRead { Record, End, Malformed };

// The next record into content's length, address and data. End at the end of
// the payload or at a record of length 0; Malformed for a record of more than
// 52 bytes or one that does not lie wholly in the payload. offset moves past
// a record read and stays otherwise.
TAVIX_DEVICE_EXPORT RecordRead readRecord(const QByteArray& payload, quint32& offset, ContentData& content);
// The same from a stream, which is read no further than the record.
TAVIX_DEVICE_EXPORT RecordRead readRecord(QIODevice& stream, ContentData& content);

// The number of records up to the first of length 0 or the end of the file.
// None when a record is malformed, or when there is no record at all.
TAVIX_DEVICE_EXPORT std::optional<int> recordCount(const QByteArray& payload);

// Record index of count, as read: its flags, sequence number and address
// relative to the first record's.
TAVIX_DEVICE_EXPORT void placeRecord(ContentData& content, int index, int count, quint32 firstAddress);

// The offer command of the file's first 16 bytes; empty when it has fewer.
TAVIX_DEVICE_EXPORT QByteArray offerCommand(const QByteArray& offerFile);

// The status of an answer with its report id in byte 0; -1 when the answer
// is too short to hold it.
TAVIX_DEVICE_EXPORT int offerStatus(const QByteArray& answer);
TAVIX_DEVICE_EXPORT int contentStatus(const QByteArray& answer);
TAVIX_DEVICE_EXPORT bool offerAccepted(int status);

} // namespace Cfu
