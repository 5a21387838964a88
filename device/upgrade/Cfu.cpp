#include "Cfu.h"

#include "core/ByteOrder.h"

#include <QIODevice>

namespace {

constexpr int FlagsAt = 1;
constexpr int LengthAt = 2;
constexpr int SequenceAt = 3;
constexpr int AddressAt = 5;
constexpr int DataAt = 9;
constexpr int OfferStatusAt = 13;
constexpr int ContentStatusAt = 5;

quint32 littleEndianAt(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

int statusAt(const QByteArray& answer, int at)
{
    return answer.size() > at ? quint8(answer.at(at)) : -1;
}

// One record through read(n), which yields at most n bytes: the length is
// checked before any data is read, so nothing past the record is taken.
template<typename Read>
Cfu::RecordRead readWith(Read read, Cfu::ContentData& content)
{
    const QByteArray header = read(Cfu::RecordHeaderSize);
    if (header.isEmpty())
        return Cfu::RecordRead::End;
    if (header.size() < Cfu::RecordHeaderSize)
        return Cfu::RecordRead::Malformed;
    const int length = quint8(header.at(4));
    if (length == 0)
        return Cfu::RecordRead::End;
    if (length > Cfu::RecordDataMax)
        return Cfu::RecordRead::Malformed;
    const QByteArray data = read(length);
    if (data.size() < length)
        return Cfu::RecordRead::Malformed;
    content.setAddress(littleEndianAt(header, 0, 4));
    content.setData(data);
    return Cfu::RecordRead::Record;
}

} // namespace

namespace Cfu {

ContentData::ContentData()
    : m_bytes(ContentCommandSize, '\0')
{
    m_bytes[0] = char(ContentReportId);
}

quint8 ContentData::flags() const
{
    return quint8(m_bytes.at(FlagsAt));
}

void ContentData::setFlags(quint8 flags)
{
    m_bytes[FlagsAt] = char(flags);
}

quint8 ContentData::length() const
{
    return quint8(m_bytes.at(LengthAt));
}

quint16 ContentData::sequence() const
{
    return quint16(littleEndianAt(m_bytes, SequenceAt, 2));
}

void ContentData::setSequence(quint16 sequence)
{
    setNumber(SequenceAt, 2, sequence);
}

quint32 ContentData::address() const
{
    return littleEndianAt(m_bytes, AddressAt, 4);
}

void ContentData::setAddress(quint32 address)
{
    setNumber(AddressAt, 4, address);
}

QByteArray ContentData::data() const
{
    return m_bytes.mid(DataAt, length());
}

bool ContentData::setData(const QByteArray& data)
{
    if (data.size() > RecordDataMax)
        return false;
    m_bytes[LengthAt] = char(data.size());
    m_bytes.replace(DataAt, RecordDataMax, data.leftJustified(RecordDataMax, '\0'));
    return true;
}

void ContentData::setNumber(int at, int size, quint32 value)
{
    m_bytes.replace(at, size, ByteOrder::littleEndian(value, size));
}

RecordRead readRecord(const QByteArray& payload, quint32& offset, ContentData& content)
{
    quint32 at = offset;
    const RecordRead read = readWith(
        [&](int size) {
            const QByteArray piece = at < quint32(payload.size()) ? payload.mid(int(at), size) : QByteArray();
            at += quint32(piece.size());
            return piece;
        },
        content);
    if (read == RecordRead::Record)
        offset = at;
    return read;
}

RecordRead readRecord(QIODevice& stream, ContentData& content)
{
    return readWith([&](int size) { return stream.read(size); }, content);
}

std::optional<int> recordCount(const QByteArray& payload)
{
    int count = 0;
    quint32 offset = 0;
    ContentData content;
    RecordRead read;
    while ((read = readRecord(payload, offset, content)) == RecordRead::Record)
        ++count;
    if (read == RecordRead::Malformed || count == 0)
        return std::nullopt;
    return count;
}

void placeRecord(ContentData& content, int index, int count, quint32 firstAddress)
{
    content.setFlags(index == count - 1 ? LastBlock : index == 0 ? FirstBlock : 0);
    content.setSequence(quint16(index));
    content.setAddress(content.address() - firstAddress);
}

QByteArray offerCommand(const QByteArray& offerFile)
{
    if (offerFile.size() < OfferSize)
        return QByteArray();
    QByteArray command = char(OfferReportId) + offerFile.left(OfferSize);
    command[2] = char(command.at(2) | ForceResetAndVersion);
    return command;
}

int offerStatus(const QByteArray& answer)
{
    return statusAt(answer, OfferStatusAt);
}

int contentStatus(const QByteArray& answer)
{
    return statusAt(answer, ContentStatusAt);
}

bool offerAccepted(int status)
{
    return status == OfferAccepted || status == OfferCommandReady;
}

} // namespace Cfu
