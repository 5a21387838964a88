#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// A NearLink firmware package as the maker ships it: the header, the image
// table with its CRC, then each image's bytes in table order.
class NearLinkPackage
{
public:
    enum Layout { Classic, New };

    explicit NearLinkPackage(Layout layout = Classic, const QByteArray& packageName = QByteArray());

    // Adds an image; its burn address and erase size follow from its place.
    NearLinkPackage& add(const QByteArray& name, qint32 type, const QByteArray& bytes = QByteArray(16, '\xA5'));
    // The images' bytes start at this offset (0xFF up to it) instead of
    // right after the table.
    NearLinkPackage& placeImagesAt(quint32 offset);

    QByteArray bytes() const;
    // Where the image of that table index lies in bytes().
    quint32 offsetOf(int index) const;
    int tableEnd() const;

private:
    struct Image
    {
        QByteArray name;
        qint32 type;
        QByteArray bytes;
    };

    Layout m_layout;
    QByteArray m_packageName;
    QVector<Image> m_images;
    quint32 m_imagesAt = 0;
};
