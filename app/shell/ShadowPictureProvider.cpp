#include "ShadowPictureProvider.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// Three box blurs make a close enough Gaussian.
constexpr int BoxPasses = 3;

// One box blur of a square of alpha values along its rows or its columns,
// reading from a copy of each line so every value sees the unblurred line.
void boxBlur(std::vector<int>& alpha, int side, int radius, bool alongRows)
{
    const int step = alongRows ? 1 : side;
    std::vector<int> line(size_t(side), 0);
    for (int l = 0; l < side; ++l) {
        int* first = alpha.data() + (alongRows ? l * side : l);
        for (int i = 0; i < side; ++i)
            line[size_t(i)] = first[i * step];
        for (int i = 0; i < side; ++i) {
            int sum = 0;
            for (int at = std::max(0, i - radius); at <= std::min(side - 1, i + radius); ++at)
                sum += line[size_t(at)];
            first[i * step] = sum / (2 * radius + 1);
        }
    }
}

} // namespace

ShadowPictureProvider::ShadowPictureProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage ShadowPictureProvider::requestImage(const QString& id, QSize* size, const QSize& /*requestedSize*/)
{
    QImage image = picture(id);
    if (size)
        *size = image.size();
    return image;
}

QImage ShadowPictureProvider::picture(const QString& id)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    if (parts.size() != 4)
        return {};
    bool cornerOk = false;
    bool blurOk = false;
    bool spreadOk = false;
    const int cornerRadius = parts.at(0).toInt(&cornerOk);
    const int blur = parts.at(1).toInt(&blurOk);
    const qreal spread = parts.at(2).toDouble(&spreadOk);
    const QColor color(QLatin1Char('#') + parts.at(3));
    if (!cornerOk || !blurOk || !spreadOk || !color.isValid() || cornerRadius < 0 || blur < 0)
        return {};
    return picture(cornerRadius, blur, spread, color);
}

QImage ShadowPictureProvider::picture(int cornerRadius, int blur, qreal spread, const QColor& color)
{
    cornerRadius = std::clamp(cornerRadius, 0, MaxCornerRadius);
    blur = std::clamp(blur, 0, MaxBlur);
    spread = std::clamp(spread, 0.0, 0.99);
    const int side = 2 * (cornerRadius + blur) + 1;

    QImage shape(side, side, QImage::Format_Alpha8);
    shape.fill(0);
    {
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(blur, blur, side - 2 * blur, side - 2 * blur), cornerRadius, cornerRadius);
    }
    std::vector<int> alpha(size_t(side) * size_t(side));
    for (int y = 0; y < side; ++y)
        std::copy_n(shape.constScanLine(y), side, alpha.begin() + y * side);
    const int boxRadius = (blur + BoxPasses - 1) / BoxPasses;
    for (int pass = 0; boxRadius > 0 && pass < BoxPasses; ++pass) {
        boxBlur(alpha, side, boxRadius, true);
        boxBlur(alpha, side, boxRadius, false);
    }

    // The spread raises the shadow's edge towards full strength.
    QImage shadow(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        const int* from = alpha.data() + y * side;
        auto* to = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const qreal strength = std::min(1.0, from[x] / 255.0 / (1.0 - spread));
            QColor pixel = color;
            pixel.setAlphaF(color.alphaF() * strength);
            to[x] = qPremultiply(pixel.rgba());
        }
    }
    return shadow;
}
