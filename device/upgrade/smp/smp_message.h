#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QBuffer>
#include <QByteArray>
#include <QCborStreamWriter>

#include <memory>
#include <optional>

// One SMP message: an 8-byte big-endian header, then a CBOR body. Builds
// requests through its CBOR writer and wraps received messages for reading.
class TAVIX_DEVICE_EXPORT smp_message
{
public:
    static constexpr int HeaderSize = 8;

    enum smp_op_t : quint8 { Read = 0, ReadResponse = 1, Write = 2, WriteResponse = 3 };

    smp_message();
    smp_message(const smp_message& other);
    smp_message& operator=(const smp_message& other);
    ~smp_message();

    void start_message_no_start_map(quint8 op, quint8 version, quint16 group, quint8 command);
    void start_message(quint8 op, quint8 version, quint16 group, quint8 command);
    void start_message(quint8 op, quint8 version, quint16 group, quint8 command, quint64 count);
    QCborStreamWriter& writer() { return *m_writer; }
    void end_message();
    void end_message_no_end_map();
    void end_custom_message(const QByteArray& body);

    void append(const QByteArray& bytes);
    void clear();

    std::optional<QByteArray> get_header() const;
    void set_header(const QByteArray& header);

    int size() const { return int(m_bytes.size()); }
    int data_size() const { return size() < HeaderSize ? 0 : size() - HeaderSize; }
    bool is_valid() const;
    QByteArray contents() const { return m_bytes.mid(HeaderSize); }
    const QByteArray& data() const { return m_bytes; }

    // Header fields; 0 without a header.
    quint8 op() const { return field(0) & 0x07; }
    quint8 version() const { return (field(0) >> 3) & 0x03; }
    quint16 bodyLength() const { return quint16(field(2) << 8 | field(3)); }
    quint16 group() const { return quint16(field(4) << 8 | field(5)); }
    quint8 sequence() const { return field(6); }
    quint8 command() const { return field(7); }
    void setSequence(quint8 sequence);
    void setVersion(quint8 version);

    static quint8 response_op(quint8 op) { return op == Read ? ReadResponse : WriteResponse; }

private:
    quint8 field(int offset) const;
    void closeBody(bool closeMap);
    void restartWriter();

    QByteArray m_bytes;
    bool m_headerPresent = false;
    // The writer appends through this, from wherever the bytes end.
    QBuffer m_buffer;
    std::unique_ptr<QCborStreamWriter> m_writer;
};
