#include "BurnFrame.h"

#include "DataConvertor.h"
#include "core/ByteOrder.h"

#include <QtEndian>

namespace {

using ByteOrder::le16;
using ByteOrder::le32;

enum Command : quint8 {
    ImageCommand = 0xD2,
    KeyValueCommand = 0x4B,
    OtpCommand = 0xC3,
    VersionCommand = 0x69,
    FactoryCommand = 0x78,
    ClosingCommand = 0x87,
};

enum ImageType { Loader = 0, KeyValue = 2, Otp = 3, OtpSecond = 4, Factory = 6, Version = 7 };

QByteArray bytesOf(std::initializer_list<quint8> values)
{
    QByteArray bytes;
    for (quint8 value : values)
        bytes.append(char(value));
    return bytes;
}

// The image kind some types carry in the image frame; 0 for the others.
quint8 imageKind(int type)
{
    switch (type) {
    case 14:
        return 2;
    case 15:
        return 3;
    case 32:
        return 4;
    default:
        return 0;
    }
}

// Burn address, length and erase size: the head of every frame that places an image.
QByteArray placement(const BIN_INFO& image)
{
    return le32(BIN_INFO::Str2U32DecHex(image.burnAddr)) + le32(image.GetFileSize())
        + le32(BurnFrame::eraseSize(BIN_INFO::Str2U32DecHex(image.eraseSize)));
}

} // namespace

QByteArray BurnFrame::forImage(const BIN_INFO& image)
{
    const QByteArray length = le32(image.GetFileSize());
    switch (image.type) {
    case Loader:
        return QByteArray();
    case Otp:
    case OtpSecond:
        return frame(OtpCommand, length);
    case Version:
        return frame(VersionCommand, length);
    case Factory:
        return frame(FactoryCommand, placement(image) + bytesOf({0x00, 0xFF}));
    case KeyValue:
        // The erase flag stays 0: the loader erases only what the size names.
        return frame(KeyValueCommand, placement(image) + le16(0) + le16(0));
    default: {
        const quint8 kind = imageKind(image.type);
        return frame(ImageCommand, placement(image) + bytesOf({kind, quint8(~kind)}));
    }
    }
}

QByteArray BurnFrame::closing()
{
    return frame(ClosingCommand, le16(0));
}

quint32 BurnFrame::eraseSize(quint32 size)
{
    if (size >= UnalignedEraseLimit || size % EraseUnit == 0)
        return size;
    return (size / EraseUnit + 1) * EraseUnit;
}

QByteArray BurnFrame::frame(quint8 command, const QByteArray& payload)
{
    constexpr int Overhead = 10;
    QByteArray bytes = le32(StartFlag) + le16(quint16(payload.size() + Overhead))
        + bytesOf({command, quint8(~command)}) + payload;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    return bytes + le16(DataConvertor::SopCrc16(data, unsigned(bytes.size())));
}
