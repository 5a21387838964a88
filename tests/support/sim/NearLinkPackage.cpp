#include "NearLinkPackage.h"

#include "Bytes.h"

#include "upgrade/Checksums.h"
#include "core/ByteOrder.h"

namespace {

using ByteOrder::le16;

struct Shape
{
    quint32 magic;
    int headerSize;
    int entrySize;
    int nameSize;
};

const Shape ClassicShape {0xEFBEADDF, 12, 52, 32};
const Shape NewShape {0xEFBEADD3, 272, 280, 260};

QByteArray field(const QByteArray& text, int size)
{
    QByteArray bytes = text.left(size);
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

} // namespace

NearLinkPackage::NearLinkPackage(Layout layout, const QByteArray& packageName)
    : m_layout(layout)
    , m_packageName(packageName)
{
}

NearLinkPackage& NearLinkPackage::add(const QByteArray& name, qint32 type, const QByteArray& bytes)
{
    m_images.append({name, type, bytes});
    return *this;
}

NearLinkPackage& NearLinkPackage::placeImagesAt(quint32 offset)
{
    m_imagesAt = offset;
    return *this;
}

int NearLinkPackage::tableEnd() const
{
    const Shape& shape = m_layout == Classic ? ClassicShape : NewShape;
    return shape.headerSize + shape.entrySize * m_images.size();
}

quint32 NearLinkPackage::offsetOf(int index) const
{
    quint32 offset = qMax<quint32>(m_imagesAt, quint32(tableEnd()));
    for (int i = 0; i < index; ++i)
        offset += quint32(m_images.at(i).bytes.size());
    return offset;
}

QByteArray NearLinkPackage::bytes() const
{
    const Shape& shape = m_layout == Classic ? ClassicShape : NewShape;
    QByteArray covered = le16(quint16(m_images.size())) + Bytes::le32(0x00010002);
    if (m_layout == New)
        covered += field(m_packageName, 260);
    for (int i = 0; i < m_images.size(); ++i) {
        const Image& image = m_images.at(i);
        covered += field(image.name, shape.nameSize) + Bytes::le32(offsetOf(i))
            + Bytes::le32(quint32(image.bytes.size())) + Bytes::le32(0x1000u * quint32(i + 1)) + Bytes::le32(0x2000)
            + Bytes::le32(quint32(image.type));
    }
    const quint16 crc =
        Checksums::crc16Xmodem(reinterpret_cast<const unsigned char*>(covered.constData()), size_t(covered.size()));
    QByteArray package = Bytes::le32(shape.magic) + le16(crc) + covered;
    package.append(QByteArray(int(offsetOf(0)) - package.size(), '\xFF'));
    for (const Image& image : m_images)
        package += image.bytes;
    return package;
}
