#include "Cfu.h"

namespace {

constexpr int RecordHeaderSize = 5;
constexpr int OfferStatusAt = 13;
constexpr int ContentStatusAt = 5;

void putLittleEndian(QByteArray& bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

quint32 littleEndian32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

int statusAt(const QByteArray& answer, int at)
{
    return answer.size() > at ? quint8(answer.at(at)) : -1;
}

} // namespace

namespace Cfu {

std::optional<QVector<Record>> readPayload(const QByteArray& payload)
{
    QVector<Record> records;
    int at = 0;
    while (at < payload.size()) {
        if (payload.size() - at < RecordHeaderSize)
            return std::nullopt;
        const int length = quint8(payload.at(at + 4));
        if (length == 0)
            break;
        if (length > RecordDataMax || payload.size() - at - RecordHeaderSize < length)
            return std::nullopt;
        records.append({littleEndian32(payload, at), payload.mid(at + RecordHeaderSize, length)});
        at += RecordHeaderSize + length;
    }
    if (records.isEmpty())
        return std::nullopt;
    return records;
}

QByteArray offerCommand(const QByteArray& offerFile)
{
    if (offerFile.size() < OfferSize)
        return QByteArray();
    QByteArray command = char(OfferReportId) + offerFile.left(OfferSize);
    command[2] = char(command.at(2) | ForceResetAndVersion);
    return command;
}

QByteArray contentCommand(const QVector<Record>& records, int index)
{
    const Record& record = records.at(index);
    unsigned char flags = index == 0 ? FirstBlock : 0;
    if (index == records.size() - 1)
        flags = LastBlock;
    QByteArray command(ContentCommandSize, '\0');
    command[0] = char(ContentReportId);
    command[1] = char(flags);
    command[2] = char(record.data.size());
    putLittleEndian(command, 3, quint32(index), 2);
    putLittleEndian(command, 5, record.address - records.first().address, 4);
    command.replace(9, record.data.size(), record.data);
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
