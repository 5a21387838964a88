#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QVector>

class QQuickItem;
class QQuickWindow;

// What a window draws, as a user sees it: its visible items in the order
// they are painted (an item's children of negative z first, then the item,
// then its other children, each by z), with what clipping and opacity leave
// of them. Popups are included: they stand in the window's overlay.
class DrawnItems
{
public:
    struct Drawn
    {
        QQuickItem* item = nullptr;
        // Its opacity times its ancestors'.
        qreal opacity = 1;
        // Where it paints, in the scene: a text's painted text, any other
        // item's rectangle.
        QRectF area;
        // What of it the clipping items above it (and itself) leave; the
        // window is not one of them.
        QRectF shown;
    };

    explicit DrawnItems(QQuickWindow* window);

    const QVector<Drawn>& items() const { return m_items; }
    // The window's own rectangle, in the scene.
    QRectF scene() const { return m_scene; }
    // The colour the window is cleared with, under everything.
    QColor clearColor() const { return m_clearColor; }
    // The colour item fills itself with (times its opacity): a rectangle's,
    // unless a gradient paints it; transparent for other items.
    static QColor fill(const Drawn& drawn);
    // Whether the item at index lies under a fill drawn over its middle, at
    // least as opaque as alpha (a mask, a dialog), other than its own
    // children's.
    bool covered(int index, qreal alpha) const;
    // What the items drawn before the one at index fill at point, blended
    // as they are painted down to the first opaque one (the window's colour
    // under them all).
    QColor beneath(int index, const QPointF& point) const;
    // The colour top shows over an opaque bottom.
    static QColor over(const QColor& top, const QColor& bottom);
    // A fill that shades what is beneath it, and one that hides it.
    static constexpr qreal Shading = 0.05;
    static constexpr qreal Opaque = 0.999;
    // Whether item lies inside ancestor.
    static bool within(const QQuickItem* item, const QQuickItem* ancestor);
    // Where a text paints its text, in the scene; any other item's
    // rectangle.
    static QRectF paintedArea(QQuickItem* item);
    // The item's own rectangle, in the scene.
    static QRectF sceneRect(const QQuickItem* item);
    // A rectangle as the checks print it: "(x, y wxh)".
    static QString describe(const QRectF& area);
    static bool isText(const QQuickItem* item);

private:
    void collect(QQuickItem* item, qreal opacity, const QRectF& clip);

    QVector<Drawn> m_items;
    QColor m_clearColor;
    QRectF m_scene;
};
