#include "BurnFrame.h"

#include "DataConvertor.h"
#include "Global.h"
#include "core/ByteOrder.h"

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

QByteArray bytesOf(std::initializer_list<quint8> values)
{
    QByteArray bytes;
    for (quint8 value : values)
        bytes.append(char(value));
    return bytes;
}

QByteArray placed(const BurnFrame::Placement& placement)
{
    return le32(placement.address) + le32(placement.length) + le32(placement.eraseSize);
}

} // namespace

QByteArray BurnFrame::image(const Placement& placement, quint8 kind)
{
    return frame(ImageCommand, placed(placement) + bytesOf({kind, quint8(~kind)}));
}

QByteArray BurnFrame::keyValue(const Placement& placement, quint16 eraseFlag)
{
    return frame(KeyValueCommand, placed(placement) + le16(0) + le16(eraseFlag));
}

QByteArray BurnFrame::factory(const Placement& placement)
{
    return frame(FactoryCommand, placed(placement) + bytesOf({0x00, 0xFF}));
}

QByteArray BurnFrame::otp(quint32 length)
{
    return frame(OtpCommand, le32(length));
}

QByteArray BurnFrame::version(quint32 length)
{
    return frame(VersionCommand, le32(length));
}

QByteArray BurnFrame::eraseAll()
{
    Placement everything;
    everything.eraseSize = EraseEverything;
    return image(everything, 0);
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

quint8 BurnFrame::imageKind(int type)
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

QByteArray BurnFrame::frame(quint8 command, const QByteArray& payload)
{
    constexpr int Overhead = 10;
    QByteArray bytes = le32(Global::chlStartFlag) + le16(quint16(payload.size() + Overhead))
        + bytesOf({command, quint8(~command)}) + payload;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    return bytes + le16(DataConvertor::SopCrc16(data, unsigned(bytes.size())));
}
