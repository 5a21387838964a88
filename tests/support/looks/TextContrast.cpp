#include "TextContrast.h"

#include "DrawnItems.h"

#include <QQuickItem>

#include <cmath>

namespace {

qreal luminance(const QColor& colour)
{
    const auto linear = [](qreal channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor over(const QColor& top, const QColor& bottom)
{
    const qreal alpha = top.alphaF();
    return QColor::fromRgbF(top.redF() * alpha + bottom.redF() * (1 - alpha),
                            top.greenF() * alpha + bottom.greenF() * (1 - alpha),
                            top.blueF() * alpha + bottom.blueF() * (1 - alpha));
}

// What the items drawn before the one at index fill at point.
QColor beneath(const DrawnItems& drawn, int index, const QPointF& point)
{
    const QVector<DrawnItems::Drawn>& items = drawn.items();
    QList<QColor> layers;
    QColor base = drawn.clearColor();
    base.setAlphaF(1);
    for (int below = index - 1; below >= 0; --below) {
        const QColor fill = DrawnItems::fill(items.at(below));
        if (fill.alphaF() <= 0 || !items.at(below).shown.contains(point))
            continue;
        if (fill.alphaF() >= DrawnItems::Opaque) {
            base = fill;
            break;
        }
        layers.prepend(fill);
    }
    for (const QColor& layer : qAsConst(layers))
        base = over(layer, base);
    return base;
}

} // namespace

qreal TextContrast::ratio(const QColor& one, const QColor& other)
{
    const qreal first = luminance(one);
    const qreal second = luminance(other);
    return (qMax(first, second) + 0.05) / (qMin(first, second) + 0.05);
}

QStringList TextContrast::unreadable(const DrawnItems& drawn)
{
    QStringList lines;
    const QVector<DrawnItems::Drawn>& items = drawn.items();
    for (int index = 0; index < items.size(); ++index) {
        const DrawnItems::Drawn& text = items.at(index);
        if (!DrawnItems::isText(text.item) || text.shown.isEmpty()
            || text.item->property("text").toString().trimmed().isEmpty())
            continue;
        const QPointF middle = text.shown.center();
        if (!drawn.scene().contains(middle) || drawn.covered(index, DrawnItems::Shading))
            continue;
        const QColor background = beneath(drawn, index, middle);
        QColor colour = text.item->property("color").value<QColor>();
        colour.setAlphaF(colour.alphaF() * text.opacity);
        const QColor seen = over(colour, background);
        const qreal found = ratio(seen, background);
        if (found < (text.item->isEnabled() ? MinRatio : DisabledMinRatio)) {
            lines.append(QStringLiteral("\"%1\" %2 on %3: %4:1")
                             .arg(text.item->property("text").toString().left(60), seen.name(), background.name())
                             .arg(found, 0, 'f', 2));
        }
    }
    return lines;
}
