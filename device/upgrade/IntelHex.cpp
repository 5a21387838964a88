#include "IntelHex.h"

#include "upgrade/Checksums.h"

#include <QList>

#include <algorithm>

namespace {

enum RecordType : quint8 {
    Data = 0x00,
    EndOfFile = 0x01,
    ExtendedSegment = 0x02,
    StartSegment = 0x03,
    ExtendedLinear = 0x04,
    StartLinear = 0x05,
};

// Byte count, address (2), type; the checksum follows the data.
constexpr int HeaderSize = 4;

struct Record
{
    quint8 type = 0;
    quint16 address = 0;
    QByteArray data;
};

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The record of one trimmed line, or an error text.
QString decode(const QByteArray& line, Record& record)
{
    if (!line.startsWith(':'))
        return QStringLiteral("not a record");
    const QByteArray digits = line.mid(1);
    if (digits.size() % 2 != 0 || !std::all_of(digits.begin(), digits.end(), isHexDigit))
        return QStringLiteral("not hexadecimal");
    const QByteArray bytes = QByteArray::fromHex(digits);
    if (bytes.size() < HeaderSize + 1 || bytes.size() != HeaderSize + quint8(bytes.at(0)) + 1)
        return QStringLiteral("wrong length");
    if (Checksums::sum8(bytes, 0, bytes.size()) != 0)
        return QStringLiteral("wrong checksum");
    record.address = quint16(quint8(bytes.at(1)) << 8 | quint8(bytes.at(2)));
    record.type = quint8(bytes.at(3));
    record.data = bytes.mid(HeaderSize, bytes.size() - HeaderSize - 1);
    return QString();
}

quint32 bigEndian(const QByteArray& bytes)
{
    quint32 value = 0;
    for (char byte : bytes)
        value = value << 8 | quint8(byte);
    return value;
}

class Reader
{
public:
    // An error text, empty when the record was taken.
    QString take(const Record& record)
    {
        switch (record.type) {
        case Data:
            return takeData(record);
        case EndOfFile:
            m_ended = true;
            return sized(record, 0);
        case ExtendedSegment:
            m_base = bigEndian(record.data) << 4;
            return sized(record, 2);
        case ExtendedLinear:
            m_base = bigEndian(record.data) << 16;
            return sized(record, 2);
        case StartSegment:
        case StartLinear:
            return sized(record, 4);
        }
        return QStringLiteral("unknown record type");
    }

    bool ended() const { return m_ended; }
    IntelHex::Image& image() { return m_image; }

private:
    static QString sized(const Record& record, int size)
    {
        return record.data.size() == size ? QString() : QStringLiteral("wrong length");
    }

    QString takeData(const Record& record)
    {
        const quint64 address = quint64(m_base) + record.address;
        if (m_image.data.isEmpty())
            m_image.address = quint32(address);
        else if (address != m_next)
            return QStringLiteral("data not contiguous");
        m_image.data += record.data;
        m_next = address + quint64(record.data.size());
        return QString();
    }

    IntelHex::Image m_image;
    quint32 m_base = 0;
    quint64 m_next = 0;
    bool m_ended = false;
};

IntelHex::Image refused(const QString& error, int line)
{
    IntelHex::Image image;
    image.error = QStringLiteral("line %1: %2").arg(line).arg(error);
    return image;
}

} // namespace

IntelHex::Image IntelHex::parse(const QByteArray& text)
{
    Reader reader;
    int number = 0;
    for (const QByteArray& raw : text.split('\n')) {
        ++number;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (reader.ended())
            return refused(QStringLiteral("records after the end of file"), number);
        Record record;
        QString error = decode(line, record);
        if (error.isEmpty())
            error = reader.take(record);
        if (!error.isEmpty())
            return refused(error, number);
    }
    if (!reader.ended())
        return refused(QStringLiteral("no end-of-file record"), number);
    if (reader.image().data.isEmpty())
        return refused(QStringLiteral("no data"), number);
    return reader.image();
}
