#include "TestMain.h"

#include "SyntheticScreens.h"
#include "mouse/MouseMoveWatcher.h"
#include "mouse/ScreenManager.h"

#include <QElapsedTimer>
#include <QSignalSpy>

Q_DECLARE_METATYPE(ScreenInfo)

namespace {

using Strip = QList<int>;

// Two screens side by side, the right one lowered: its left edge is outer
// below the left screen, the left one's right edge outer above it.
const QVector<ScreenInfo> Layout = SyntheticScreens::sideBySide(300);
const QPoint OuterRight(3839, 500);
const Strip OuterRightStrip {1, 3820, 300, 20, 1080};
const Strip Hidden {0, 0, 0, 0, 0};

Strip stripOf(const QList<QVariant>& dialogState)
{
    Strip strip;
    for (const QVariant& value : dialogState)
        strip.append(value.toInt());
    return strip;
}

// A watcher of both outer edges over a synthetic layout, with its signals.
struct Watched
{
    explicit Watched(const QVector<ScreenInfo>& layout = Layout)
        : screens(layout)
        , watcher(nullptr, &screens)
    {
        watcher.setInLeftAndRight(false, false);
    }

    // Pointer events at point, as the hook would deliver them.
    void move(const QPoint& point, int events = 1)
    {
        screens.setPointer(point);
        for (int i = 0; i < events; ++i)
            watcher.slot_mouseMove(0, 0);
    }

    SyntheticScreens screens;
    MouseMoveWatcher watcher;
    QSignalSpy dialog {&watcher, &MouseMoveWatcher::sig_dialogState};
    QSignalSpy handOver {&watcher, &MouseMoveWatcher::sig_setDeviceID};
};

} // namespace

// The screen-edge watcher and the edge strips over synthetic screen layouts:
// where an outer edge is, when the pointer is handed over, and what an overlay
// is told to show.
class tst_ScreenEdgeWatcher : public QObject
{
    Q_OBJECT

private slots:
    void edgesOfTheDesktop_data();
    void edgesOfTheDesktop();
    void enteringAnEdgeAnnouncesItsStrip_data();
    void enteringAnEdgeAnnouncesItsStrip();
    void pushingAgainstTheEdgeHandsOverThenResets();
    void leavingTheBandStartsCountingAgain_data();
    void leavingTheBandStartsCountingAgain();
    void pointerWithoutScreensStaysQuiet_data();
    void pointerWithoutScreensStaysQuiet();
    void screenRemovedWhileSampling();
    void recordsDescribeTheScreensAndFollowRescans();
    void stripsSpanTheDesktop_data();
    void stripsSpanTheDesktop();
    void stripsFollowScreenChanges();
    void showingAStripRereadsTheScreens_data();
    void showingAStripRereadsTheScreens();
};

void tst_ScreenEdgeWatcher::edgesOfTheDesktop_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("leftEdge");
    QTest::addColumn<bool>("rightEdge");

    QTest::newRow("outer left") << QPoint(0, 500) << 0 << true << false;
    // Within two pixels of the left, yet the screen itself lies at x - 1.
    QTest::newRow("one in from the left") << QPoint(1, 500) << 0 << false << false;
    QTest::newRow("shared edge, left side") << QPoint(1919, 500) << 0 << false << false;
    QTest::newRow("shared edge, right side") << QPoint(1920, 500) << 1 << false << false;
    QTest::newRow("one into the right screen") << QPoint(1921, 500) << 1 << false << false;
    QTest::newRow("left screen's right, above the other") << QPoint(1919, 100) << 0 << false << true;
    QTest::newRow("right screen's left, below the other") << QPoint(1920, 1200) << 1 << true << false;
    QTest::newRow("outer right") << OuterRight << 1 << false << true;
    QTest::newRow("one in from the right") << QPoint(3838, 500) << 1 << false << false;
    QTest::newRow("beside the desktop") << QPoint(3840, 500) << -1 << false << false;
    QTest::newRow("in the gap below") << QPoint(100, 1200) << -1 << false << false;
}

void tst_ScreenEdgeWatcher::edgesOfTheDesktop()
{
    QFETCH(QPoint, point);
    QFETCH(int, index);
    QFETCH(bool, leftEdge);
    QFETCH(bool, rightEdge);
    SyntheticScreens screens(Layout);
    const MouseMoveWatcher::Desktopdatas list = MouseMoveWatcher(nullptr, &screens).getDesktopDatas();
    const int x = point.x();
    const int y = point.y();

    QCOMPARE(MouseMoveWatcher::screenIndexContaining(x, y, list), index);
    QCOMPARE(MouseMoveWatcher::pointInAnyMonitorRect(list, x, y), index >= 0);
    QCOMPARE(MouseMoveWatcher::isGlobalLeftEdge(x, y, index, list), leftEdge);
    QCOMPARE(MouseMoveWatcher::isGlobalRightEdge(x, y, index, list), rightEdge);
    // An index that names no screen is no edge.
    QVERIFY(!MouseMoveWatcher::isGlobalLeftEdge(0, 500, 2, list));
    QVERIFY(!MouseMoveWatcher::isGlobalRightEdge(OuterRight.x(), OuterRight.y(), 2, list));
}

void tst_ScreenEdgeWatcher::enteringAnEdgeAnnouncesItsStrip_data()
{
    QTest::addColumn<bool>("inLeft");
    QTest::addColumn<bool>("inRight");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Strip>("strip");

    QTest::newRow("outer right") << false << false << OuterRight << OuterRightStrip;
    QTest::newRow("outer left") << false << false << QPoint(0, 500) << Strip {1, 0, 0, 20, 1080};
    QTest::newRow("shared edge") << false << false << QPoint(1919, 500) << Strip();
    QTest::newRow("right side taken") << false << true << OuterRight << Strip();
    QTest::newRow("left side taken") << true << false << QPoint(0, 500) << Strip();
}

void tst_ScreenEdgeWatcher::enteringAnEdgeAnnouncesItsStrip()
{
    QFETCH(bool, inLeft);
    QFETCH(bool, inRight);
    QFETCH(QPoint, point);
    QFETCH(Strip, strip);
    Watched w;
    w.watcher.setInLeftAndRight(inLeft, inRight);

    w.move(point, 1 + 80);

    QCOMPARE(w.dialog.count(), strip.isEmpty() ? 0 : 1);
    if (!strip.isEmpty())
        QCOMPARE(stripOf(w.dialog.first()), strip);
    QCOMPARE(w.handOver.count(), strip.isEmpty() ? 0 : 1);
}

void tst_ScreenEdgeWatcher::pushingAgainstTheEdgeHandsOverThenResets()
{
    Watched w;
    w.move(OuterRight);
    w.move(OuterRight, 79);
    QCOMPARE(w.handOver.count(), 0);

    QElapsedTimer clock;
    clock.start();
    w.move(OuterRight);
    QCOMPARE(w.handOver.count(), 1);
    const QList<QVariant> args = w.handOver.first();
    QCOMPARE(args.at(0).value<MouseMoveWatcher::Direction>(), MouseMoveWatcher::Right);
    QCOMPARE(args.at(1).toInt(), OuterRight.x());
    QCOMPARE(args.at(2).toInt(), OuterRight.y());
    QCOMPARE(w.dialog.count(), 1);

    QVERIFY(w.dialog.wait(2000));
    // A coarse timer may fire up to 5% early, and the clock truncates to whole
    // milliseconds; a reset well before the delay is still caught.
    QVERIFY2(clock.elapsed() >= MouseMoveWatcher::Timing::DefaultResetMs * 9 / 10,
             qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(w.dialog.count(), 2);
    QCOMPARE(stripOf(w.dialog.last()), Hidden);
    // Still pushing: the strip comes back and counting starts over.
    w.move(OuterRight, 80);
    QCOMPARE(stripOf(w.dialog.last()), OuterRightStrip);
    QCOMPARE(w.handOver.count(), 1);
}

void tst_ScreenEdgeWatcher::leavingTheBandStartsCountingAgain_data()
{
    QTest::addColumn<bool>("byPointer");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inBand");

    QTest::newRow("pointer into the screen") << true << QPoint(3000, 500) << false;
    QTest::newRow("pointer off every screen") << true << QPoint(5000, 500) << false;
    QTest::newRow("band's inner border") << false << QPoint(3835, 500) << true;
    QTest::newRow("past the band") << false << QPoint(3834, 500) << false;
}

// The pointer leaves after 79 samples, for one event, then pushes again.
void tst_ScreenEdgeWatcher::leavingTheBandStartsCountingAgain()
{
    QFETCH(bool, byPointer);
    QFETCH(QPoint, point);
    QFETCH(bool, inBand);
    Watched w;
    w.move(OuterRight, 1 + 79);

    if (byPointer)
        w.move(point);
    else
        w.watcher.windowsState(short(point.x()), short(point.y()), 1, MouseMoveWatcher::Right);
    QCOMPARE(w.handOver.count(), inBand ? 1 : 0);
    if (inBand)
        return;
    if (byPointer)
        QCOMPARE(stripOf(w.dialog.last()), Hidden);

    w.move(OuterRight, byPointer ? 1 + 79 : 79);
    QCOMPARE(w.handOver.count(), 0);
    w.move(OuterRight);
    QCOMPARE(w.handOver.count(), 1);
    QCOMPARE(stripOf(w.dialog.last()), OuterRightStrip);
}

void tst_ScreenEdgeWatcher::pointerWithoutScreensStaysQuiet_data()
{
    QTest::addColumn<QVector<ScreenInfo>>("layout");
    QTest::addColumn<QPoint>("point");

    QTest::newRow("no screens") << QVector<ScreenInfo>() << QPoint(0, 0);
    QTest::newRow("off every screen") << Layout << QPoint(5000, 500);
}

void tst_ScreenEdgeWatcher::pointerWithoutScreensStaysQuiet()
{
    QFETCH(QVector<ScreenInfo>, layout);
    QFETCH(QPoint, point);
    Watched w(layout);

    w.move(point, 200);
    // A screen index that names no screen.
    w.watcher.windowsState(0, 0, layout.size(), MouseMoveWatcher::Right);
    w.watcher.windowsState(0, 0, -1, MouseMoveWatcher::Left);

    QCOMPARE(w.dialog.count(), 0);
    QCOMPARE(w.handOver.count(), 0);
}

void tst_ScreenEdgeWatcher::screenRemovedWhileSampling()
{
    Watched w;
    w.move(OuterRight, 1 + 50);

    w.screens.setScreens({Layout.first()});
    QCOMPARE(w.dialog.count(), 2);
    QCOMPARE(stripOf(w.dialog.last()), Hidden);
    w.watcher.windowsState(short(OuterRight.x()), short(OuterRight.y()), 1, MouseMoveWatcher::Right);
    QCOMPARE(w.dialog.count(), 2);

    // The left screen's right edge is now outer; the old samples count for
    // nothing there.
    const QPoint edge(1919, 500);
    w.move(edge, 1 + 79);
    QCOMPARE(stripOf(w.dialog.last()), (Strip {1, 1900, 0, 20, 1080}));
    QCOMPARE(w.handOver.count(), 0);
    w.move(edge);
    QCOMPARE(w.handOver.count(), 1);
    QCOMPARE(w.handOver.first().at(1).toInt(), edge.x());
}

void tst_ScreenEdgeWatcher::recordsDescribeTheScreensAndFollowRescans()
{
    SyntheticScreens screens(Layout);
    MouseMoveWatcher watcher(nullptr, &screens);

    const MouseMoveWatcher::Desktopdatas records = watcher.getDesktopDatas();
    QCOMPARE(records.size(), 2);
    const MouseMoveWatcher::Desktopdata& right = records.at(1);
    QCOMPARE(right.name, QStringLiteral("right"));
    QCOMPARE(right.geometry, QRect(1920, 300, 1920, 1080));
    QCOMPARE((QList<int> {right.width, right.height, right.left, right.top, right.right, right.bottom}),
             (QList<int> {1920, 1080, 1920, 300, 3840, 1380}));
    QVERIFY(records.at(0).primary && !records.at(0).secondary);
    QVERIFY(!right.primary && right.secondary);

    // A lone screen is never secondary, primary or not. A rescan picks up a
    // change the window system did not announce.
    const ScreenInfo lone {QStringLiteral("lone"), QRect(0, 0, 800, 600), false};
    screens.setScreens({lone}, SyntheticScreens::Silently);
    MouseMoveWatcher::Timing timing;
    timing.rescanMs = 50;
    MouseMoveWatcher::Timing::setForTest(timing);
    watcher.resetDesktopDatas();
    MouseMoveWatcher::Timing::setForTest({});
    QCOMPARE(watcher.getDesktopDatas().size(), 2);
    QTRY_COMPARE(watcher.getDesktopDatas().size(), 1);
    QCOMPARE(watcher.getDesktopDatas().first().name, lone.name);
    QVERIFY(!watcher.getDesktopDatas().first().secondary);
}

void tst_ScreenEdgeWatcher::stripsSpanTheDesktop_data()
{
    QTest::addColumn<QVector<ScreenInfo>>("layout");
    QTest::addColumn<Strip>("strips"); // left x, y, height, right x

    QTest::newRow("right screen lowered") << Layout << Strip {0, 0, 1380, 3819};
    QTest::newRow("right screen raised") << SyntheticScreens::sideBySide(-200) << Strip {0, -200, 1280, 3819};
    QTest::newRow("one screen off the origin")
        << QVector<ScreenInfo> {{QStringLiteral("lone"), QRect(100, 50, 800, 600), true}} << Strip {100, 50, 600, 879};
    QTest::newRow("no screens") << QVector<ScreenInfo>() << Strip {0, 0, 0, -21};
}

void tst_ScreenEdgeWatcher::stripsSpanTheDesktop()
{
    QFETCH(QVector<ScreenInfo>, layout);
    QFETCH(Strip, strips);
    SyntheticScreens screens(layout);
    ScreenManager manager(nullptr, &screens);

    const Strip left {manager.property("leftStripX").toInt(), manager.property("leftStripY").toInt(),
                      manager.property("leftStripHeight").toInt()};
    QCOMPARE(left, strips.mid(0, 3));
    QCOMPARE(manager.property("rightStripX").toInt(), strips.at(3));
    QCOMPARE(manager.property("rightStripY").toInt(), strips.at(1));
    QCOMPARE(manager.property("rightStripHeight").toInt(), strips.at(2));
}

void tst_ScreenEdgeWatcher::stripsFollowScreenChanges()
{
    SyntheticScreens screens(SyntheticScreens::sideBySide());
    ScreenManager manager(nullptr, &screens);
    QSignalSpy geometry(&manager, &ScreenManager::geometryChanged);
    QSignalSpy height(&manager, &ScreenManager::rightStripHeightChanged);

    screens.setScreens(Layout);
    QCOMPARE(manager.rightStripHeight(), 1380);
    QCOMPARE(geometry.count(), 1);
    QCOMPARE(height.count(), 1);
    screens.setScreens(Layout);
    QCOMPARE(geometry.count(), 1);
    QCOMPARE(height.count(), 1);
}

void tst_ScreenEdgeWatcher::showingAStripRereadsTheScreens_data()
{
    QTest::addColumn<QByteArray>("property");

    QTest::newRow("left") << QByteArray("showLeftStrip");
    QTest::newRow("right") << QByteArray("showRightStrip");
}

void tst_ScreenEdgeWatcher::showingAStripRereadsTheScreens()
{
    QFETCH(QByteArray, property);
    SyntheticScreens screens({Layout.first()});
    ScreenManager manager(nullptr, &screens);
    QSignalSpy shown(&manager, &ScreenManager::showStateChanged);
    screens.setScreens(Layout, SyntheticScreens::Silently);

    manager.setProperty(property, true);
    QCOMPARE(manager.property(property).toBool(), true);
    QCOMPARE(manager.rightStripX(), 3819);
    QCOMPARE(shown.count(), 1);
    manager.setProperty(property, true);
    QCOMPARE(shown.count(), 1);

    // Hiding reads nothing.
    screens.setScreens({Layout.first()}, SyntheticScreens::Silently);
    manager.setProperty(property, false);
    QCOMPARE(shown.count(), 2);
    QCOMPARE(manager.rightStripX(), 3819);
}

TAVIX_TEST_MAIN(tst_ScreenEdgeWatcher)
#include "tst_screenedgewatcher.moc"
