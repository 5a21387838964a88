#include "TestMain.h"

#include "shell/MQuickView.h"

#include <QSignalSpy>
#include <QTimer>

class TestMQuickView : public QObject
{
    Q_OBJECT

private:
    static bool hasFrame(const MQuickView& view) { return view.radius() == 20 && view.shadowWeight() == 3; }
    static bool frameDropped(const MQuickView& view) { return view.radius() == 0 && view.shadowWeight() == 0; }

private slots:
    void frameFollowsTheWindowState()
    {
        MQuickView view(20, 3);
        QCOMPARE(int(MQuickView::framelessFlags()), 0x40000801);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            view.setWindowState(state);
            QTRY_VERIFY(frameDropped(view));
            view.setWindowState(Qt::WindowNoState);
            QTRY_VERIFY(hasFrame(view));
        }
    }

    void minimiseRestoresGeometryAndState()
    {
        MQuickView view(20, 3);
        view.setFlags(MQuickView::framelessFlags());
        view.setGeometry(100, 80, 1446, 906);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        view.showMinimized();
        QTRY_COMPARE(view.windowStates(), Qt::WindowStates(Qt::WindowMinimized));
        QCOMPARE(view.flags(), MQuickView::framelessFlags());
        view.setGeometry(0, 0, 300, 200);
        view.setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(view.geometry(), QRect(100, 80, 1446, 906));
        QVERIFY(hasFrame(view));

        view.setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(frameDropped(view));
        view.showMinimized();
        QTRY_COMPARE(view.windowStates(), Qt::WindowStates(Qt::WindowMinimized));
        view.setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(view.windowStates(), Qt::WindowStates(Qt::WindowMaximized));
        QTRY_VERIFY(frameDropped(view));
    }

    void closeOnlyHides()
    {
        MQuickView view(20, 3);
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.close());
        QVERIFY(!view.isVisible());
        QTest::qWait(50);
        QCOMPARE(lastClosed.count(), 0);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    // A view that goes (the tray's menu window) leaves the beat to the
    // views that stay; the last one stops it.
    void sharedHousekeepingBeat()
    {
        auto first = std::make_unique<MQuickView>(20, 3);
        auto second = std::make_unique<MQuickView>(0, 0);
        QTimer* beat = MQuickView::runTimer();
        QCOMPARE(beat->interval(), MQuickView::HousekeepingIntervalMs);
        QVERIFY(beat->isActive());
        second.reset();
        QVERIFY(beat->isActive());
        first.reset();
        QVERIFY(!beat->isActive());
    }

    void signedOutState()
    {
        MQuickView view(20, 3);
        QCOMPARE(view.permission(), MQuickView::SignedOutPermission);
        QVERIFY(!view.loginSuccess());
        QSignalSpy changed(&view, &MQuickView::permissionChanged);
        view.setPermission(1);
        view.setPermission(1);
        QCOMPARE(changed.count(), 1);
    }
};

TAVIX_TEST_MAIN(TestMQuickView)
#include "tst_mquickview.moc"
