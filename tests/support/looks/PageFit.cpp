#include "PageFit.h"

#include "DrawnItems.h"
#include "MainViewHarness.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QQuickItem>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Rounding of scaled geometry.
constexpr qreal Slack = 1.0;
// What a button's or a pill's caption keeps of it on either side, at
// least: nearer, it reads as touching the sides.
constexpr qreal CaptionMargin = 6.0;
// A Text's fontSizeMode that keeps its font's size.
constexpr int FixedFontSize = 0;
// A Flickable's flickableDirection that scrolls only sideways.
constexpr int HorizontalFlick = 1;
// How far a text keeps from the inner edge of a ring's line at least: the
// line, smoothed, spreads about a pixel past it, and a text nearer reads as
// touching the ring.
constexpr qreal RingClearance = 1.0;
// A picture drawn at less than this opacity is a watermark.
constexpr qreal Faint = 0.5;

using Drawn = DrawnItems::Drawn;

QString describe(const Drawn& drawn)
{
    const QQuickItem* item = drawn.item;
    QString name = item->objectName();
    if (DrawnItems::isText(item))
        name = QLatin1Char('"') + item->property("text").toString().left(40) + QLatin1Char('"');
    for (const QQuickItem* parent = item; name.isEmpty() && parent; parent = parent->parentItem()) {
        if (!parent->objectName().isEmpty())
            name = QLatin1String(item->metaObject()->className()) + QStringLiteral(" in ") + parent->objectName();
    }
    if (name.isEmpty())
        name = QLatin1String(item->metaObject()->className());
    const QRectF& area = drawn.shown;
    return name + QStringLiteral(" (%1, %2 %3x%4)").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

bool within(const QRectF& inner, const QRectF& outer)
{
    return outer.adjusted(-Slack, -Slack, Slack, Slack).contains(inner);
}

bool overlap(const QRectF& one, const QRectF& other)
{
    return one.adjusted(Slack, Slack, -Slack, -Slack).intersects(other);
}

// What draws something of its own: a text, a picture, a drawing, a filled
// rectangle.
bool paints(const Drawn& drawn)
{
    const QQuickItem* item = drawn.item;
    return !drawn.shown.isEmpty()
        && (DrawnItems::isText(item) || item->inherits("QQuickImage") || item->inherits("QQuickCanvasItem")
            || DrawnItems::fill(drawn).alphaF() > 0);
}

bool isDrawing(const QQuickItem* item)
{
    return item->inherits("QQuickCanvasItem");
}

// A picture drawn faint behind what stands on a card: no text may stand on
// it, where it blurs the text's letters.
bool watermark(const Drawn& drawn)
{
    return drawn.item->inherits("QQuickImage") && paints(drawn) && drawn.opacity > 0 && drawn.opacity < Faint;
}

// What the item at index stands in: the nearest opaque rectangle among
// its ancestors that is twice as large as it at least (a smaller one, a
// slider's handle, is what it stands beside); null when none is. Floating
// items (a toast, a tool tip) stand in none.
const Drawn* backdrop(const QVector<Drawn>& items, int index)
{
    const Drawn& item = items.at(index);
    const qreal size = item.shown.width() * item.shown.height();
    for (int below = index - 1; below >= 0; --below) {
        const Drawn& drawn = items.at(below);
        if (DrawnItems::fill(drawn).alphaF() >= DrawnItems::Opaque && DrawnItems::within(item.item, drawn.item)
            && drawn.shown.width() >= item.shown.width() && drawn.shown.height() >= item.shown.height()
            && drawn.shown.width() * drawn.shown.height() >= 2 * size)
            return &drawn;
    }
    return nullptr;
}

// Whether an opaque fill drawn after the item at from and before the one
// at to covers area.
bool hidden(const QVector<Drawn>& items, int from, int to, const QRectF& area)
{
    for (int between = from + 1; between < to; ++between) {
        if (DrawnItems::fill(items.at(between)).alphaF() >= DrawnItems::Opaque
            && items.at(between).shown.contains(area))
            return true;
    }
    return false;
}

// The nearest of the item's ancestors that draws a shape, filled or
// outlined, drawn before it; null when none does.
const Drawn* holder(const QVector<Drawn>& items, int index)
{
    for (int below = index - 1; below >= 0; --below) {
        const Drawn& drawn = items.at(below);
        if (!DrawnItems::within(items.at(index).item, drawn.item) || !drawn.item->inherits("QQuickRectangle"))
            continue;
        const auto* border = drawn.item->property("border").value<QObject*>();
        const bool outlined =
            border && border->property("width").toReal() > 0 && border->property("color").value<QColor>().alphaF() > 0;
        if (DrawnItems::fill(drawn).alphaF() > 0 || outlined)
            return &drawn;
    }
    return nullptr;
}

// Whether point lies in shape with its corners rounded by radius.
bool inRounded(const QRectF& shape, qreal radius, const QPointF& point)
{
    radius = std::min({radius, shape.width() / 2, shape.height() / 2});
    const QRectF outer = shape.adjusted(-Slack, -Slack, Slack, Slack);
    if (!outer.contains(point))
        return false;
    const qreal x = std::clamp(point.x(), shape.left() + radius, shape.right() - radius);
    const qreal y = std::clamp(point.y(), shape.top() + radius, shape.bottom() - radius);
    return std::hypot(point.x() - x, point.y() - y) <= radius + Slack;
}

// A text that runs past the rounded shape holding it (a pill, a button):
// the backdrop check passes over a shape narrower than the text. Only a
// text standing in the shape is held by it (not a handle's value beside
// it), and only the middle of its lines counts: glyphs leave the top and
// bottom of a line's box empty.
bool pastRoundedHolder(const Drawn& text, const Drawn& shape)
{
    const qreal radius = shape.item->property("radius").toReal();
    if (radius <= 0 || !shape.shown.contains(text.shown.center()))
        return false;
    const qreal band = text.shown.height() / 4;
    const QRectF box = text.shown.adjusted(Slack, band, -Slack, -band);
    return !inRounded(shape.shown, radius, box.topLeft()) || !inRounded(shape.shown, radius, box.topRight())
        || !inRounded(shape.shown, radius, box.bottomLeft()) || !inRounded(shape.shown, radius, box.bottomRight());
}

// A caption of a button, a pill or a chip (a rounded shape at least twice
// as wide as tall, and at most three times as tall as its one line) that
// comes nearer than CaptionMargin to a side of it. A caption made to fit
// its shape (a key cap's, which shrinks to fill it) and round steppers are
// no such captions.
bool touchesSides(const Drawn& text, const Drawn& shape)
{
    const QRectF& caption = text.shown;
    const QRectF& around = shape.shown;
    if (shape.item->property("radius").toReal() <= 0 || !around.contains(caption.center())
        || text.item->property("fontSizeMode").toInt() != FixedFontSize || text.item->property("lineCount").toInt() > 1
        || around.width() < 2 * around.height() || around.height() > 3 * caption.height())
        return false;
    return std::min(caption.left() - around.left(), around.right() - caption.right()) < CaptionMargin;
}

// Where a wrapped plain text breaks its lines, as the text lays them out.
QVector<int> lineBreaks(const QQuickItem* text)
{
    // A text item breaks its line at a newline, as a layout does at a line
    // separator.
    const QString shown = text->property("text").toString().replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, text->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(text->property("wrapMode").toInt()));
    layout.setTextOption(option);
    const qreal width =
        text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
    QVector<int> breaks;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (line.textStart() > 0)
            breaks.append(line.textStart());
    }
    layout.endLayout();
    return breaks;
}

// Whether two letters side by side belong to one word: of one script (a
// change of script, katakana to kanji or to a particle, parts Japanese
// words), or one of them of none (the long-vowel mark, a digit).
bool sameWord(QChar before, QChar after)
{
    const auto common = [](QChar::Script script) {
        return script == QChar::Script_Common || script == QChar::Script_Inherited;
    };
    return before.isLetterOrNumber() && after.isLetterOrNumber()
        && (before.script() == after.script() || common(before.script()) || common(after.script()));
}

// How much wider the column of the text at index could grow within what
// holds it: from the right end of the texts drawn right of it (its own
// column's values, the next columns, at any height: a column widens
// whole) to the holder's edge, less the margin its texts keep on the left.
qreal roomBeside(const QVector<Drawn>& items, int index, const Drawn& holding)
{
    const QQuickItem* item = items.at(index).item;
    const QRectF box = DrawnItems::sceneRect(item);
    qreal end = box.right();
    qreal margin = box.left() - holding.shown.left();
    for (const Drawn& other : items) {
        if (!DrawnItems::isText(other.item) || other.shown.isEmpty() || !DrawnItems::within(other.item, holding.item))
            continue;
        margin = std::min(margin, other.shown.left() - holding.shown.left());
        if (other.shown.left() >= box.right() - Slack)
            end = std::max(end, other.shown.right());
    }
    return holding.shown.right() - std::max(margin, 0.0) - end;
}

// A label (a few words, no sentence, at most twice as long as its column
// is wide) broken inside a word ("Polling ra/te", a Japanese word split
// between its characters) while its column could widen enough for the
// whole label: the column is too narrow, not its dialog. Sentences wrap as
// they must.
bool brokenInWord(const QVector<Drawn>& items, int index, const Drawn* holding)
{
    static const QString SentenceMarks = QStringLiteral(".,!?\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F");
    const QQuickItem* item = items.at(index).item;
    const QString shown = item->property("text").toString();
    const int format = item->property("textFormat").toInt();
    const bool plain = format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(shown));
    const auto sentence = [&shown] {
        return std::any_of(shown.begin(), shown.end(), [](QChar mark) { return SentenceMarks.contains(mark); });
    };
    if (!item->inherits("QQuickText") || !plain || item->property("lineCount").toInt() < 2 || !holding
        || item->implicitWidth() > 2 * item->width() || sentence()
        || item->implicitWidth() - item->width() > roomBeside(items, index, *holding) - Slack)
        return false;
    const QVector<int> breaks = lineBreaks(item);
    return std::any_of(breaks.begin(), breaks.end(),
                       [&shown](int at) { return sameWord(shown.at(at - 1), shown.at(at)); });
}

// Where the item at index does not fit: cut short, out of the window, cut
// at the side by what clips it, under the module bar (bar, when shown), out
// of what it stands in.
QStringList faultsOf(const DrawnItems& drawn, int index, const QQuickItem* moduleBar, const QRectF& bar)
{
    QStringList lines;
    const Drawn& one = drawn.items().at(index);
    if (DrawnItems::isText(one.item) && one.item->property("truncated").toBool())
        lines.append(describe(one) + QStringLiteral(" cut short"));
    if (!within(one.shown, drawn.scene()))
        lines.append(describe(one) + QStringLiteral(" out of the window"));
    if (one.shown.width() < one.area.width() - Slack)
        lines.append(describe(one) + QStringLiteral(" cut at the side"));
    if (!bar.isEmpty() && !DrawnItems::within(one.item, moduleBar) && overlap(one.shown, bar)
        && !within(bar, one.shown))
        lines.append(describe(one) + QStringLiteral(" under the module bar"));
    const Drawn* under = backdrop(drawn.items(), index);
    if (under && !within(one.shown, under->shown))
        lines.append(describe(one) + QStringLiteral(" out of ") + describe(*under));
    if (!DrawnItems::isText(one.item))
        return lines;
    const Drawn* shape = holder(drawn.items(), index);
    if (shape && pastRoundedHolder(one, *shape))
        lines.append(describe(one) + QStringLiteral(" past its rounded ") + describe(*shape));
    else if (shape && touchesSides(one, *shape))
        lines.append(describe(one) + QStringLiteral(" touching the sides of ") + describe(*shape));
    if (brokenInWord(drawn.items(), index, shape))
        lines.append(describe(one) + QStringLiteral(" broken inside a word"));
    return lines;
}

// Where an item paints, as turned: its corners in the scene (a needle
// turned on a dial is a slanted band, not the box around it), cut to what
// clipping leaves of it.
QPolygonF outline(const Drawn& drawn)
{
    const QQuickItem* item = drawn.item;
    const qreal width = item->width();
    const qreal height = item->height();
    const QPolygonF corners(QVector<QPointF> {item->mapToScene(QPointF(0, 0)), item->mapToScene(QPointF(width, 0)),
                                              item->mapToScene(QPointF(width, height)),
                                              item->mapToScene(QPointF(0, height)), item->mapToScene(QPointF(0, 0))});
    return corners.intersected(QPolygonF(drawn.shown));
}

// Whether shape holds the whole of area.
bool holdsWhole(const QPolygonF& shape, const QRectF& area)
{
    const QPointF corners[] = {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()};
    return std::all_of(std::begin(corners), std::end(corners),
                       [&shape](const QPointF& corner) { return shape.containsPoint(corner, Qt::OddEvenFill); });
}

// The shapes and pictures, drawn before or after the text at index, whose
// edge runs through it (a needle across a dial's reading, a mark over a
// caption). What it stands in (a card, a tile) holds it whole; a panel
// laid over it, wider and taller than it, is a dialog, under which the
// page is looked at on its own; a text running out of what holds it is
// looked at by the checks above.
QStringList crossedByShapes(const QVector<Drawn>& items, int index)
{
    QStringList lines;
    const Drawn& text = items.at(index);
    const QRectF inked = text.shown.adjusted(Slack, Slack, -Slack, -Slack);
    for (int other = 0; other < items.size(); ++other) {
        const Drawn& shape = items.at(other);
        if (DrawnItems::isText(shape.item) || isDrawing(shape.item) || !paints(shape)
            || DrawnItems::within(shape.item, text.item) || DrawnItems::within(text.item, shape.item))
            continue;
        const bool laidOver =
            other > index && shape.shown.width() > text.shown.width() && shape.shown.height() > text.shown.height();
        const QPolygonF drawn = outline(shape);
        // Shapes that only touch share a line, not an area.
        const QRectF shared = drawn.intersected(QPolygonF(inked)).boundingRect();
        if (!laidOver && shared.width() > 0 && shared.height() > 0 && !holdsWhole(drawn, inked)
            && !hidden(items, std::min(index, other), std::max(index, other), inked.intersected(shape.shown)))
            lines.append(describe(text) + QStringLiteral(" crossed by ") + describe(shape));
    }
    return lines;
}

// The width of a rectangle's outline; 0 for none or an unseen one. A
// border left unset reads as Qt's default, one pixel of black, and is not
// drawn.
qreal outlineWidth(const QQuickItem* item)
{
    if (!item->inherits("QQuickRectangle"))
        return 0;
    const auto* border = item->property("border").value<QObject*>();
    if (!border)
        return 0;
    const QColor colour = border->property("color").value<QColor>();
    const qreal width = border->property("width").toReal();
    const bool unset = width == 1 && colour == QColor(Qt::black);
    return colour.alphaF() <= 0 || unset ? 0 : std::max(width, 0.0);
}

// A ring (an outline with nothing filled inside, a key's glow) that the
// text at index reaches into: the text runs onto the ring and comes nearer
// than RingClearance to the inner edge of its line, unless a fill drawn
// between them (a dialog's) hides where they meet. The check above looks
// at filled shapes only. Only the middle of the text's lines counts, as
// for a rounded holder.
QStringList crossedByRings(const QVector<Drawn>& items, int index)
{
    QStringList lines;
    const Drawn& text = items.at(index);
    const qreal band = text.shown.height() / 4;
    const QRectF box = text.shown.adjusted(0, band, 0, -band);
    for (int other = 0; other < items.size(); ++other) {
        const Drawn& ring = items.at(other);
        const QQuickItem* item = ring.item;
        const qreal line = outlineWidth(item);
        if (line <= 0 || DrawnItems::fill(ring).alphaF() > 0 || !box.intersects(ring.shown)
            || DrawnItems::within(item, text.item) || DrawnItems::within(text.item, item)
            || hidden(items, std::min(index, other), std::max(index, other), box.intersected(ring.shown)))
            continue;
        const qreal inset = line + RingClearance;
        const qreal radius = std::max(item->property("radius").toReal() - inset, 0.0);
        QPainterPath clear;
        clear.addRoundedRect(
            item->mapRectToScene(QRectF(inset, inset, item->width() - 2 * inset, item->height() - 2 * inset)),
            radius, radius);
        if (!clear.contains(box))
            lines.append(describe(text) + QStringLiteral(" across the ring ") + describe(ring));
    }
    return lines;
}

// A text over another, unless a fill drawn between them hides where they
// meet, or over part of a drawing (one in the middle of a dial is its
// reading), or crossed by a shape or a ring.
QStringList overlaps(const QVector<Drawn>& items, const QVector<int>& texts)
{
    QStringList lines;
    for (int one = 0; one < texts.size(); ++one) {
        const Drawn& text = items.at(texts.at(one));
        for (int other = one + 1; other < texts.size(); ++other) {
            const Drawn& second = items.at(texts.at(other));
            if (overlap(text.shown, second.shown)
                && !hidden(items, texts.at(one), texts.at(other), text.shown.intersected(second.shown)))
                lines.append(describe(text) + QStringLiteral(" over ") + describe(second));
        }
        for (const Drawn& drawing : items) {
            if (isDrawing(drawing.item) && paints(drawing) && overlap(text.shown, drawing.shown)
                && !within(text.shown, drawing.shown))
                lines.append(describe(text) + QStringLiteral(" over ") + describe(drawing));
        }
        for (int below = 0; below < texts.at(one); ++below) {
            const Drawn& picture = items.at(below);
            if (watermark(picture) && overlap(text.shown, picture.shown))
                lines.append(describe(text) + QStringLiteral(" over the watermark ") + describe(picture));
        }
        lines += crossedByShapes(items, texts.at(one));
        lines += crossedByRings(items, texts.at(one));
    }
    return lines;
}

QString nameOf(const QQuickItem* item)
{
    for (const QQuickItem* named = item; named; named = named->parentItem()) {
        if (!named->objectName().isEmpty())
            return QLatin1String(item->metaObject()->className()) + QStringLiteral(" in ") + named->objectName();
    }
    return QLatin1String(item->metaObject()->className());
}

// A vertical scroll bar whose thumb shows.
bool thumbShows(const QQuickItem* bar)
{
    if (!bar->isVisible() || !bar->inherits("QQuickScrollBar") || bar->property("orientation").toInt() != Qt::Vertical)
        return false;
    const auto* thumb = bar->property("contentItem").value<QQuickItem*>();
    return bar->opacity() > 0 && thumb && thumb->isVisible() && thumb->opacity() > 0;
}

// A scroll bar of the view whose thumb shows.
bool showsScrollBar(const QQuickItem* view)
{
    const QList<QQuickItem*> children = view->childItems();
    return std::any_of(children.begin(), children.end(), thumbShows);
}

// The texts of a plain view (a list or a grid places its own) lying beyond
// the height it scrolls through.
QStringList outOfReach(QQuickItem* view)
{
    QStringList lines;
    auto* content = view->property("contentItem").value<QQuickItem*>();
    const qreal end = view->property("contentHeight").toReal();
    if (!content || view->inherits("QQuickItemView") || end < 0)
        return lines;
    MainViewHarness::forEachVisible(content, [&](QQuickItem* item) {
        if (!DrawnItems::isText(item) || item->property("text").toString().isEmpty())
            return;
        const QRectF place = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        if (place.top() < -Slack || place.bottom() > end + Slack)
            lines.append(QLatin1Char('"') + item->property("text").toString().left(40)
                         + QStringLiteral("\" beyond the end of ") + nameOf(view));
    });
    return lines;
}

// What a view holds drawn under the track of its shown scroll bar, which
// the thumb passes over as it moves: a text, a picture or a shape
// narrower than the view (a tile; a row's background may run under it).
// A view under a dialog's mask is looked at without the dialog.
QStringList underScrollBars(const DrawnItems& drawn)
{
    QStringList lines;
    const QVector<Drawn>& items = drawn.items();
    for (const Drawn& bar : items) {
        const QQuickItem* view = bar.item->parentItem();
        if (!thumbShows(bar.item) || !view || !view->inherits("QQuickFlickable"))
            continue;
        const auto* content = view->property("contentItem").value<QQuickItem*>();
        const qreal width = DrawnItems::sceneRect(view).width();
        for (int index = 0; index < items.size(); ++index) {
            const Drawn& held = items.at(index);
            if (content && DrawnItems::within(held.item, content) && paints(held) && overlap(held.shown, bar.shown)
                && (!held.item->inherits("QQuickRectangle") || held.shown.width() < width - Slack)
                && !drawn.covered(index, DrawnItems::Shading))
                lines.append(describe(held) + QStringLiteral(" under the scroll bar of ") + nameOf(view));
        }
    }
    return lines;
}

} // namespace

QStringList PageFit::hiddenByScrolling(QQuickItem* root)
{
    QStringList lines;
    MainViewHarness::forEachVisible(root, [&lines](QQuickItem* item) {
        if (!item->inherits("QQuickFlickable") || item->height() <= 0)
            return;
        const bool vertical = item->property("flickableDirection").toInt() != HorizontalFlick
            && !(item->inherits("QQuickListView") && item->property("orientation").toInt() == Qt::Horizontal);
        if (vertical && item->property("contentHeight").toReal() > item->height() + Slack && !showsScrollBar(item))
            lines.append(nameOf(item) + QStringLiteral(" scrolls with no scroll bar shown"));
        lines += outOfReach(item);
    });
    return lines;
}

QStringList PageFit::misfits(const DrawnItems& drawn, const QQuickItem* moduleBar)
{
    const QRectF bar = moduleBar && moduleBar->isVisible()
        ? moduleBar->mapRectToScene(QRectF(0, 0, moduleBar->width(), moduleBar->height()))
        : QRectF();
    QStringList lines;
    QVector<int> texts;
    for (int index = 0; index < drawn.items().size(); ++index) {
        // What a dialog hides is looked at on its own page.
        if (!paints(drawn.items().at(index)) || drawn.covered(index, DrawnItems::Opaque))
            continue;
        // Texts under a dialog's mask lie beside its own.
        if (DrawnItems::isText(drawn.items().at(index).item) && !drawn.covered(index, DrawnItems::Shading))
            texts.append(index);
        lines += faultsOf(drawn, index, moduleBar, bar);
    }
    return lines + overlaps(drawn.items(), texts) + underScrollBars(drawn);
}

bool PageFit::cutShort(const QQuickItem* text)
{
    return text->property("truncated").toBool() || text->property("contentWidth").toReal() > text->width() + Slack
        || text->property("contentHeight").toReal() > text->height() + Slack;
}
