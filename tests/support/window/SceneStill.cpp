#include "SceneStill.h"

#include "MainViewHarness.h"

#include <QColor>
#include <QElapsedTimer>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

namespace {

// Samples this far apart, a few frames; still once this many in a row
// agree, so that a frame the machine was too busy to draw is no end.
constexpr int SampleMs = 25;
constexpr int AgreeingSamples = 3;

struct Pose
{
    QRectF place;
    qreal opacity = 1;
    // A text's or a rectangle's colour, which a theme change fades.
    QRgb colour = 0;
    bool operator==(const Pose& other) const
    {
        return place == other.place && opacity == other.opacity && colour == other.colour;
    }
};

QRgb colourOf(const QQuickItem* item)
{
    if (!item->inherits("QQuickText") && !item->inherits("QQuickRectangle"))
        return 0;
    return item->property("color").value<QColor>().rgba();
}

// The place, opacity and colour of every shown item, in tree order, the
// popups' overlay included.
void collect(const QQuickItem* item, qreal inherited, QVector<Pose>& poses)
{
    for (const QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        const qreal opacity = inherited * child->opacity();
        poses.append({child->mapRectToScene(QRectF(0, 0, child->width(), child->height())), opacity, colourOf(child)});
        collect(child, opacity, poses);
    }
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

} // namespace

bool sceneStill(QQuickWindow* window, int limitMs)
{
    QQuickItem* root = window->contentItem();
    const auto sample = [root] {
        QVector<Pose> poses;
        collect(root, 1.0, poses);
        return poses;
    };
    QVector<Pose> before = sample();
    int agreeing = 1;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < limitMs) {
        QTest::qWait(SampleMs);
        QVector<Pose> now = sample();
        agreeing = now == before && !tipPending(root) ? agreeing + 1 : 1;
        if (agreeing >= AgreeingSamples)
            return true;
        before = std::move(now);
    }
    return false;
}
