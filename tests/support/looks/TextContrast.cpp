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
        const QColor background = drawn.beneath(index, middle);
        QColor colour = text.item->property("color").value<QColor>();
        colour.setAlphaF(colour.alphaF() * text.opacity);
        const QColor seen = DrawnItems::over(colour, background);
        const qreal found = ratio(seen, background);
        if (found < (text.item->isEnabled() ? MinRatio : DisabledMinRatio)) {
            lines.append(QStringLiteral("\"%1\" %2 on %3: %4:1")
                             .arg(text.item->property("text").toString().left(60), seen.name(), background.name())
                             .arg(found, 0, 'f', 2));
        }
    }
    return lines;
}
