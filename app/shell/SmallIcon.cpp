#include "SmallIcon.h"

#include <QImageReader>
#include <QPixmap>

namespace SmallIcon {

QIcon fromFile(const QString& path)
{
    QIcon icon;
    QImageReader reader(path);
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        if (reader.size().width() <= LargestSide)
            icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon.isNull() ? QIcon(path) : icon;
}

} // namespace SmallIcon
