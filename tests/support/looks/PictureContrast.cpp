#include "PictureContrast.h"

#include "DrawnItems.h"
#include "TextContrast.h"

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QQuickItem>
#include <QUrl>

namespace {

// QQuickImage::Ready.
constexpr int Ready = 1;
// Below this a picture is drawn faint on purpose (PageFit's watermark).
constexpr qreal Faint = 0.5;
// Pixels below this are the soft rim of a stroke, not its ink.
constexpr int Inked = 128;
// Larger pictures are a card's backdrop or an illustration, soft on purpose
// and shaded in themselves; the marks, icons beside a text, are smaller.
constexpr qreal MarkSize = 48;

QString pathOf(const QUrl& source)
{
    if (source.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + source.path();
    return source.isLocalFile() ? source.toLocalFile() : QString();
}

// The picture as the item draws it: at its source size, or its own size.
QImage picture(const QQuickItem* item)
{
    static QHash<QString, QImage> loaded;
    const QString path = pathOf(item->property("source").toUrl());
    QSize size = item->property("sourceSize").toSize();
    if (size.isEmpty())
        size = QSizeF(item->width(), item->height()).toSize();
    if (path.isEmpty() || size.isEmpty())
        return QImage();
    const QString key = QStringLiteral("%1@%2x%3").arg(path).arg(size.width()).arg(size.height());
    auto found = loaded.find(key);
    if (found == loaded.end()) {
        QImageReader reader(path);
        reader.setScaledSize(size);
        found = loaded.insert(key, reader.read().convertToFormat(QImage::Format_ARGB32));
    }
    return found.value();
}

bool looked(const DrawnItems::Drawn& drawn)
{
    return drawn.item->inherits("QQuickImage") && !drawn.shown.isEmpty() && drawn.opacity >= Faint
        && drawn.area.width() <= MarkSize && drawn.area.height() <= MarkSize
        && drawn.item->property("status").toInt() == Ready;
}

} // namespace

qreal PictureContrast::strongest(const QImage& picture, qreal opacity, const QColor& background)
{
    qreal best = 1;
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(line[x]) < Inked)
                continue;
            QColor ink = QColor::fromRgba(line[x]);
            ink.setAlphaF(ink.alphaF() * opacity);
            best = qMax(best, TextContrast::ratio(DrawnItems::over(ink, background), background));
        }
    }
    return best;
}

QStringList PictureContrast::unseen(const DrawnItems& drawn)
{
    QStringList lines;
    const QVector<DrawnItems::Drawn>& items = drawn.items();
    for (int index = 0; index < items.size(); ++index) {
        const DrawnItems::Drawn& shown = items.at(index);
        if (!looked(shown))
            continue;
        const QPointF middle = shown.shown.center();
        if (!drawn.scene().contains(middle) || drawn.covered(index, DrawnItems::Shading))
            continue;
        const QImage image = picture(shown.item);
        if (image.isNull())
            continue;
        const QColor background = drawn.beneath(index, middle);
        const qreal found = strongest(image, shown.opacity, background);
        if (found < MinRatio) {
            lines.append(QStringLiteral("picture %1 on %2: %3:1")
                             .arg(shown.item->property("source").toUrl().toString(), background.name())
                             .arg(found, 0, 'f', 2));
        }
    }
    return lines;
}
