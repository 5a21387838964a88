#include "DrawnItems.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

// Below this an item draws nothing a user sees.
constexpr qreal Unseen = 0.01;
// No clipping yet: larger than any window.
const QRectF Unclipped(-1e6, -1e6, 2e6, 2e6);

QList<QQuickItem*> byZ(QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* one, const QQuickItem* other) { return one->z() < other->z(); });
    return children;
}

} // namespace

DrawnItems::DrawnItems(QQuickWindow* window)
    : m_clearColor(window->color())
    , m_scene(0, 0, window->width(), window->height())
{
    collect(window->contentItem(), 1, Unclipped);
}

void DrawnItems::collect(QQuickItem* item, qreal opacity, const QRectF& clip)
{
    if (!item->isVisible())
        return;
    opacity *= item->opacity();
    if (opacity < Unseen)
        return;
    const QRectF own = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF inner = item->clip() ? clip.intersected(own) : clip;
    const QList<QQuickItem*> children = byZ(item);
    for (QQuickItem* child : children) {
        if (child->z() < 0)
            collect(child, opacity, inner);
    }
    const QRectF area = paintedArea(item);
    m_items.append({item, opacity, area, area.intersected(inner)});
    for (QQuickItem* child : children) {
        if (child->z() >= 0)
            collect(child, opacity, inner);
    }
}

bool DrawnItems::covered(int index, qreal alpha) const
{
    const Drawn& item = m_items.at(index);
    const QPointF middle = item.shown.center();
    for (int above = index + 1; above < m_items.size(); ++above) {
        const Drawn& over = m_items.at(above);
        if (fill(over).alphaF() >= alpha && over.shown.contains(middle) && !within(over.item, item.item))
            return true;
    }
    return false;
}

QColor DrawnItems::beneath(int index, const QPointF& point) const
{
    QList<QColor> layers;
    QColor base = m_clearColor;
    base.setAlphaF(1);
    for (int below = index - 1; below >= 0; --below) {
        const QColor colour = fill(m_items.at(below));
        if (colour.alphaF() <= 0 || !m_items.at(below).shown.contains(point))
            continue;
        if (colour.alphaF() >= Opaque) {
            base = colour;
            break;
        }
        layers.prepend(colour);
    }
    for (const QColor& layer : qAsConst(layers))
        base = over(layer, base);
    return base;
}

QColor DrawnItems::over(const QColor& top, const QColor& bottom)
{
    const qreal alpha = top.alphaF();
    return QColor::fromRgbF(top.redF() * alpha + bottom.redF() * (1 - alpha),
                            top.greenF() * alpha + bottom.greenF() * (1 - alpha),
                            top.blueF() * alpha + bottom.blueF() * (1 - alpha));
}

QColor DrawnItems::fill(const Drawn& drawn)
{
    if (!drawn.item->inherits("QQuickRectangle") || drawn.item->property("gradient").value<QObject*>())
        return Qt::transparent;
    QColor colour = drawn.item->property("color").value<QColor>();
    colour.setAlphaF(colour.alphaF() * drawn.opacity);
    return colour;
}

bool DrawnItems::within(const QQuickItem* item, const QQuickItem* ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

bool DrawnItems::isText(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// A text too long for its item runs past it; one shorter stands where its
// alignment and padding put it.
QRectF DrawnItems::sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString DrawnItems::describe(const QRectF& area)
{
    return QStringLiteral("(%1, %2 %3x%4)").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

QRectF DrawnItems::paintedArea(QQuickItem* item)
{
    QRectF area(0, 0, item->width(), item->height());
    if (isText(item)) {
        const qreal width = item->property("contentWidth").toReal();
        const qreal height = item->property("contentHeight").toReal();
        const qreal left = item->property("leftPadding").toReal();
        const qreal top = item->property("topPadding").toReal();
        const qreal across = item->width() - left - item->property("rightPadding").toReal() - width;
        const qreal down = item->height() - top - item->property("bottomPadding").toReal() - height;
        const int horizontal = item->property("effectiveHorizontalAlignment").isValid()
            ? item->property("effectiveHorizontalAlignment").toInt()
            : item->property("horizontalAlignment").toInt();
        const int vertical = item->property("verticalAlignment").toInt();
        const qreal x = left
            + (horizontal == Qt::AlignRight         ? across
                   : horizontal == Qt::AlignHCenter ? across / 2
                                                    : 0);
        const qreal y = top + (vertical == Qt::AlignBottom ? down : vertical == Qt::AlignVCenter ? down / 2 : 0);
        area = QRectF(x, y, width, height);
    }
    return item->mapRectToScene(area);
}
