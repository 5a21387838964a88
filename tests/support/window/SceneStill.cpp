#include "SceneStill.h"

#include "MainViewHarness.h"

#include <QColor>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <algorithm>

namespace {

// Samples this far apart, a few frames; still once the samples of StillMs
// agree, and at least this many in a row, so that a frame the machine was
// too busy to draw is no end, nor is a change that starts after a short
// pause (a delayed focus, a read answered a moment later).
constexpr int SampleMs = 25;
constexpr int StillMs = 200;
constexpr int AgreeingSamples = 4;

struct Pose
{
    // The shown item it lies in; null for the window's own.
    const QQuickItem* parent = nullptr;
    QRectF place;
    qreal opacity = 1;
    qreal rotation = 0;
    // The colour of an item that has one (a text, a rectangle, an
    // overlay), which a theme change fades.
    QRgb colour = 0;
    // An image's source, load status and frame.
    QString picture;
    // What else an item draws that can change in place: its text, its
    // border and gradient, a canvas's paint.
    QString text;
    QString outline;
    uint paint = 0;
    bool operator==(const Pose& other) const
    {
        return parent == other.parent && place == other.place && opacity == other.opacity && rotation == other.rotation
            && colour == other.colour && picture == other.picture && text == other.text && outline == other.outline
            && paint == other.paint;
    }
};

using Scene = QHash<const QQuickItem*, Pose>;

QRgb colourOf(const QQuickItem* item)
{
    const QVariant colour = item->property("color");
    return colour.isValid() ? colour.value<QColor>().rgba() : 0;
}

QString pictureOf(const QQuickItem* item)
{
    if (!item->inherits("QQuickImageBase"))
        return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(item->property("source").toString())
        .arg(item->property("status").toInt())
        .arg(item->property("currentFrame").toInt());
}

QString textOf(const QQuickItem* item)
{
    const QVariant text = item->property("text");
    return text.userType() == QMetaType::QString ? text.toString() : QString();
}

// A rectangle's border and gradient stops.
QString outlineOf(const QQuickItem* item)
{
    QString outline;
    if (const auto* border = item->property("border").value<QObject*>())
        outline = QStringLiteral("%1 %2")
                      .arg(border->property("color").value<QColor>().name(QColor::HexArgb))
                      .arg(border->property("width").toReal());
    const QVariant gradient = item->property("gradient");
    QObject* stops = gradient.canConvert<QJSValue>() ? gradient.value<QJSValue>().toQObject() : nullptr;
    if (!stops)
        return outline;
    const QQmlListReference list(stops, "stops");
    for (int i = 0; i < list.count(); ++i)
        outline += QStringLiteral(" %1@%2")
                       .arg(list.at(i)->property("color").value<QColor>().name(QColor::HexArgb))
                       .arg(list.at(i)->property("position").toReal());
    return outline;
}

// What a canvas painted, as a hash of its pixels.
uint paintOf(QQuickItem* item)
{
    if (!item->inherits("QQuickCanvasItem"))
        return 0;
    QString pixels;
    QMetaObject::invokeMethod(item, "toDataURL", Q_RETURN_ARG(QString, pixels),
                              Q_ARG(QString, QStringLiteral("image/bmp")));
    return qHash(pixels);
}

// Every shown item, the popups' overlay included. An item that draws
// nothing and holds nothing (a list's own highlight, which follows its
// current item's size slowly) is nothing to see.
void collect(const QQuickItem* item, qreal inherited, Scene& scene)
{
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || (!child->flags().testFlag(QQuickItem::ItemHasContents) && child->childItems().isEmpty()))
            continue;
        const qreal opacity = inherited * child->opacity();
        scene.insert(child,
                     {item, child->mapRectToScene(QRectF(0, 0, child->width(), child->height())), opacity,
                      child->rotation(), colourOf(child), pictureOf(child), textOf(child), outlineOf(child),
                      paintOf(child)});
        collect(child, opacity, scene);
    }
}

// "Rectangle id handle "paletteHandle" in CustomRGBPanel.qml"; an item
// with neither an id nor an objectName (a list's content item) by the one
// it lies in.
QString nameOf(const QQuickItem* item)
{
    QString name = QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
    if (name.startsWith(QLatin1String("QQuick")))
        name.remove(0, 6);
    const QQmlContext* context = qmlContext(item);
    const QString id = context ? context->nameForObject(const_cast<QQuickItem*>(item)) : QString();
    if (!id.isEmpty())
        name += QStringLiteral(" id ") + id;
    if (!item->objectName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(item->objectName());
    if (id.isEmpty() && item->objectName().isEmpty() && item->parentItem())
        return name + QStringLiteral(" of ") + nameOf(item->parentItem());
    if (context)
        name += QStringLiteral(" in ") + QFileInfo(context->baseUrl().path()).fileName();
    return name;
}

QString changeOf(const Pose* before, const Pose& now)
{
    if (!before)
        return QStringLiteral("appeared");
    QStringList changes;
    if (before->place != now.place || before->parent != now.parent)
        changes.append(QStringLiteral("moved"));
    if (before->opacity != now.opacity)
        changes.append(QStringLiteral("faded"));
    if (before->rotation != now.rotation)
        changes.append(QStringLiteral("turned"));
    if (before->colour != now.colour)
        changes.append(QStringLiteral("changed colour"));
    if (before->picture != now.picture)
        changes.append(QStringLiteral("changed picture"));
    if (before->text != now.text)
        changes.append(QStringLiteral("changed text"));
    if (before->outline != now.outline)
        changes.append(QStringLiteral("changed border or gradient"));
    if (before->paint != now.paint)
        changes.append(QStringLiteral("painted anew"));
    return changes.join(QStringLiteral(", "));
}

// The items that changed from one sample to the next, each with how; an
// item that only follows a changed item it lies in is left to that one.
QStringList moversBetween(const Scene& before, const Scene& now)
{
    QHash<const QQuickItem*, QString> changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const auto old = before.constFind(it.key());
        const Pose* was = old == before.cend() ? nullptr : &*old;
        if (!was || !(*was == it.value()))
            changed.insert(it.key(), changeOf(was, it.value()));
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!now.contains(it.key()) && now.contains(it->parent) && !changed.contains(it->parent))
            changed.insert(it->parent, QStringLiteral("lost an item"));
    }
    QStringList movers;
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (!changed.contains(now.value(it.key()).parent))
            movers.append(QStringLiteral("%1 (%2)").arg(nameOf(it.key()), it.value()));
    }
    movers.sort();
    return movers;
}

// A HoverToolTip asked to show whose tip has not opened yet.
bool tipPending(QQuickItem* root)
{
    bool pending = false;
    MainViewHarness::forEachVisible(root, [&pending](QQuickItem* item) {
        if (pending || !QByteArray(item->metaObject()->className()).startsWith("HoverToolTip")
            || !item->property("shown").toBool())
            return;
        const auto* tipItem = item->property("item").value<QObject*>();
        const QList<QObject*> tips = tipItem ? tipItem->findChildren<QObject*>() : QList<QObject*>();
        pending = std::none_of(tips.begin(), tips.end(), [](const QObject* tip) {
            return tip->inherits("QQuickToolTip") && tip->property("opened").toBool();
        });
    });
    return pending;
}

// The shown items that say they are still making what they hold.
QStringList beingMade(QQuickItem* root)
{
    QStringList making;
    MainViewHarness::forEachVisible(root, [&making](QQuickItem* item) {
        if (item->property("making").toBool())
            making.append(QStringLiteral("%1 (making its items)").arg(nameOf(item)));
    });
    return making;
}

// The window's own item too, so that one of its children going is seen.
Scene sample(const QQuickItem* root)
{
    Scene scene;
    scene.insert(root, {nullptr, QRectF(0, 0, root->width(), root->height()), 1, 0, 0, {}, {}, {}, 0});
    collect(root, 1.0, scene);
    return scene;
}

// The home page's carousel is the one motion that comes back by design: its
// next turn is held off while the scene is watched, so that a picture is
// taken between two turns, never during one. A turn under way ends as any
// fade does.
void holdCarouselTurns(QQuickItem* root)
{
    MainViewHarness::forEachVisible(root, [](QQuickItem* item) {
        if (!QByteArray(item->metaObject()->className()).startsWith("AdCarousel"))
            return;
        QObject* turner = item->findChild<QObject*>(QStringLiteral("turner"), Qt::FindDirectChildrenOnly);
        if (turner && turner->property("running").toBool())
            QMetaObject::invokeMethod(turner, "restart");
    });
}

} // namespace

QStringList stillMoving(QQuickWindow* window, int limitMs, const std::function<QString()>& underWay)
{
    QQuickItem* root = window->contentItem();
    holdCarouselTurns(root);
    Scene before = sample(root);
    QStringList moving;
    int agreeing = 1;
    QElapsedTimer waited;
    QElapsedTimer agreed;
    waited.start();
    agreed.start();
    while (waited.elapsed() < limitMs) {
        QTest::qWait(SampleMs);
        holdCarouselTurns(root);
        Scene now = sample(root);
        const bool waiting = tipPending(root);
        const QStringList making = beingMade(root);
        const QString work = underWay ? underWay() : QString();
        const bool same = now == before && !waiting && making.isEmpty() && work.isEmpty();
        if (!same) {
            agreeing = 1;
            agreed.restart();
            moving = moversBetween(before, now);
            if (waiting)
                moving.append(QStringLiteral("a tool tip waiting out its delay"));
            moving.append(making);
            if (!work.isEmpty())
                moving.append(work);
        } else if (++agreeing >= AgreeingSamples && agreed.elapsed() >= StillMs) {
            return QStringList();
        }
        before = std::move(now);
    }
    return moving;
}

bool sceneStill(QQuickWindow* window, int limitMs)
{
    const QStringList moving = stillMoving(window, limitMs);
    if (!moving.isEmpty())
        qWarning().noquote() << "still moving:" << moving.join(QStringLiteral("; "));
    return moving.isEmpty();
}

QStringList itemsBeingMade(QQuickWindow* window)
{
    return beingMade(window->contentItem());
}
