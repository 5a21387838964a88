#include "SyntheticScreens.h"
#include "TestMain.h"

#include "account/EdgeMouseWatcher.h"

#include <QSignalSpy>

Q_DECLARE_METATYPE(EdgeMouseWatcher::Edge)

// The edge watcher on pointer positions a test sets, one look per tick,
// over two screens side by side (x 0..1919 and 1920..3839).
class TestEdgeMouseWatcher : public QObject
{
    Q_OBJECT

private:
    static EdgeMouseWatcher::Parameters parameters()
    {
        EdgeMouseWatcher::Parameters chosen;
        chosen.edgeMarginPx = 2;
        chosen.requiredHits = 3;
        chosen.cooldownMs = 1000;
        chosen.verticalWindowMs = 200;
        return chosen;
    }

    // Feeds the positions, 20 ms apart from startMs; the edges triggered.
    static QList<EdgeMouseWatcher::Edge> run(const QList<QPoint>& positions, qint64 startMs = 10000)
    {
        SyntheticScreens screens(SyntheticScreens::sideBySide());
        EdgeMouseWatcher watcher(&screens, parameters());
        QList<EdgeMouseWatcher::Edge> edges;
        QObject::connect(&watcher, &EdgeMouseWatcher::edgeTriggered,
                         [&edges](EdgeMouseWatcher::Edge edge) { edges << edge; });
        qint64 now = startMs;
        for (const QPoint& position : positions) {
            screens.setPointer(position);
            watcher.tick(now);
            now += 20;
        }
        return edges;
    }

private slots:
    void edges_data()
    {
        using Edges = QList<EdgeMouseWatcher::Edge>;
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<Edges>("edges");
        const auto right = EdgeMouseWatcher::RightEdge;
        const auto left = EdgeMouseWatcher::LeftEdge;
        QTest::newRow("pushed right while moving up")
            << QList<QPoint> {{1900, 500}, {1916, 498}, {1918, 496}, {1918, 494}, {1918, 492}} << Edges {right};
        QTest::newRow("pushed left on the second screen")
            << QList<QPoint> {{1940, 500}, {1922, 501}, {1921, 502}, {1921, 503}} << Edges {left};
        QTest::newRow("no vertical move")
            << QList<QPoint> {{1900, 0}, {1916, 0}, {1918, 0}, {1918, 0}, {1918, 0}, {1918, 0}, {1918, 0}} << Edges {};
        QTest::newRow("too few hits") << QList<QPoint> {{1900, 500}, {1916, 498}, {1918, 496}} << Edges {};
        QTest::newRow("moving away") << QList<QPoint> {{1919, 500}, {1918, 498}, {1917, 496}, {1917, 494}} << Edges {};
        QTest::newRow("cool-down") << QList<QPoint> {{1900, 500}, {1916, 498}, {1918, 496},
                                                     {1918, 494}, {1918, 492}, {1918, 490}}
                                   << Edges {right};
        QTest::newRow("off every screen resets")
            << QList<QPoint> {{1900, 500}, {1916, 498}, {5000, 496}, {1918, 494}, {1918, 492}} << Edges {};
    }

    void edges()
    {
        QFETCH(QList<QPoint>, positions);
        QFETCH(QList<EdgeMouseWatcher::Edge>, edges);
        QCOMPARE(run(positions), edges);
    }

    void triggersAgainAfterTheCoolDown()
    {
        SyntheticScreens screens(SyntheticScreens::sideBySide());
        EdgeMouseWatcher watcher(&screens, parameters());
        QSignalSpy triggered(&watcher, &EdgeMouseWatcher::edgeTriggered);
        qint64 now = 50000;
        for (int step = 0; step < 80; ++step) {
            screens.setPointer(QPoint(step == 0 ? 1900 : 1918, 500 - step));
            watcher.tick(now);
            now += 20;
        }
        // 1.6 s of pushing with a 1 s cool-down.
        QCOMPARE(triggered.size(), 2);
    }

    void runsOnItsOwnTimer()
    {
        SyntheticScreens screens(SyntheticScreens::sideBySide());
        EdgeMouseWatcher::Parameters quick = parameters();
        quick.periodMs = 5;
        quick.requiredHits = 1;
        quick.verticalWindowMs = 1000;
        EdgeMouseWatcher watcher(&screens, quick);
        QSignalSpy triggered(&watcher, &EdgeMouseWatcher::edgeTriggered);
        screens.setPointer({1900, 500});
        watcher.start();
        QTest::qWait(30);
        screens.setPointer({1919, 400});
        QTRY_COMPARE(triggered.size(), 1);
        QCOMPARE(triggered.first().first().value<EdgeMouseWatcher::Edge>(), EdgeMouseWatcher::RightEdge);
        watcher.stop();
    }
};

TAVIX_TEST_MAIN(TestEdgeMouseWatcher)
#include "tst_edgemousewatcher.moc"
