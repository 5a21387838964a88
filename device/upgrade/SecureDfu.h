#pragma once

#include "core/ByteOrder.h"
#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QtGlobal>

// The frames of the serial Secure DFU boot loader: requests and answers,
// each SLIP-encoded (RFC 1055) and closed by an end byte, none opening it.
namespace SecureDfu {

enum Opcode : quint8 {
    CreateObject = 0x01,
    SetReceipt = 0x02,
    CalculateChecksum = 0x03,
    ExecuteObject = 0x04,
    SelectObject = 0x06,
    GetMtu = 0x07,
    WriteObject = 0x08,
};

enum ObjectType : quint8 { CommandObject = 1, DataObject = 2 };

constexpr quint8 ResultSuccess = 0x01;

// The bytes escaped (0xC0 as DB DC, 0xDB as DB DD), then the end byte.
TAVIX_DEVICE_EXPORT QByteArray slipEncode(const QByteArray& bytes);
// The first frame in bytes, end bytes before it skipped, escapes undone. An
// escape byte followed by anything else stays as it came. Empty when no
// frame ends in bytes.
TAVIX_DEVICE_EXPORT QByteArray slipDecode(const QByteArray& bytes);

// A request frame: the opcode and its parameters, encoded as a whole.
TAVIX_DEVICE_EXPORT QByteArray request(Opcode opcode, const QByteArray& parameters = QByteArray());
using ByteOrder::littleEndian;

// A decoded answer: response code (not examined), the opcode answered, its
// result, then the payload. Only an answer to the expected opcode that is
// long enough for its fields is valid; the fields read zero otherwise.
class TAVIX_DEVICE_EXPORT Answer
{
public:
    Answer(const QByteArray& received, Opcode expected);

    bool isValid() const { return m_valid; }
    bool succeeded() const { return m_valid && m_result == ResultSuccess; }
    quint8 result() const { return m_result; }
    // Get MTU.
    quint16 mtu() const { return quint16(field(3, 2)); }
    // Select object: the low half of the maximum object size.
    quint16 maxObjectSize() const { return quint16(field(3, 2)); }
    // Calculate checksum: the offset and the CRC-32 of what the loader holds.
    quint32 offset() const { return field(3, 4); }
    quint32 crc() const { return field(7, 4); }

private:
    quint32 field(int at, int size) const;

    QByteArray m_frame;
    bool m_valid = false;
    quint8 m_result = 0;
};

} // namespace SecureDfu
