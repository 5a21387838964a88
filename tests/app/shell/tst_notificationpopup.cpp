#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestMain.h"

#include "devices/DeviceListManager.h"
#include "shell/NotificationPopup.h"
#include "shell/ViewHandler.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

// The notification window of a device's own switches, on a main view at
// scale 1 whose settings send notices to it.
class TestNotificationPopup : public QObject
{
    Q_OBJECT

private:
    MainViewHarness harness;
    ViewHandler* view = nullptr;

    NotificationPopup* popup() const { return view->notificationPopup(); }

    QString lineText(const char* name) const
    {
        QQuickItem* line = popup()->window()->findChild<QQuickItem*>(name);
        return line ? line->property("text").toString() : QString();
    }

    static QVariantMap dpiNotice(int x, int y) { return {{"DeviceName", "TX-M5"}, {"DpiX", x}, {"DpiY", y}}; }

private slots:
    void init()
    {
        view = harness.start(
            {{"IsUserControlSize", "true"}, {"UserScale", 1.0}, {"PopWindow", "true"}, {"OrvelPopup", "true"}});
        view->display();
        QCOMPARE(view->scale(), 1.0f);
        QTRY_VERIFY(popup()->component()->isReady());
    }

    void cleanup() { harness.reset(); }

    // The caller is not held up; the window shows a moment later in the
    // bottom-right corner of the screen's free area.
    void showsInTheCornerWithTheNotice()
    {
        LogCapture log;
        QElapsedTimer clock;
        clock.start();
        emit view->deviceListManager()->emitDpiChange(dpiNotice(1600, 800));
        QVERIFY2(clock.elapsed() < 50, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(view->deviceName(), QStringLiteral("TX-M5"));
        QCOMPARE(view->popupTextThree(), QStringLiteral("X:1600 Y:800"));
        QVERIFY(!popup()->window() || !popup()->window()->isVisible());

        QTRY_VERIFY(popup()->window() && popup()->window()->isVisible());
        QVERIFY(clock.elapsed() >= NotificationPopup::ShowDelayMs);
        const QRect area = popup()->window()->screen()->availableGeometry();
        QCOMPARE(popup()->window()->geometry(),
                 QRect(area.right() - 349, area.bottom() - 139, NotificationPopup::Width, NotificationPopup::Height));
        QVERIFY(popup()->window()->flags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(lineText("headline"), QStringLiteral("TX-M5  Switch DPI successfully"));
        QCOMPARE(lineText("valueLine"), QStringLiteral("DPI：  X:1600 Y:800"));
        const QStringList qmlWarnings = log.qmlWarnings();
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join('\n')));
    }

    void longValuesAreShortened()
    {
        view->initPopup(1, {{"DeviceName", "TX-K7"}, {"ConfigName", "Configuration for games"}});
        QTRY_VERIFY(popup()->window() && popup()->window()->isVisible());
        QCOMPARE(lineText("valueLine"), QStringLiteral("Current configuration：  Configuration f..."));
    }

    void aSecondNoticeKeepsItUp()
    {
        view->initPopup(3, dpiNotice(800, 800));
        QTest::qWait(2000);
        view->initPopup(3, dpiNotice(1600, 1600));
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        QTest::qWait(3000);
        QVERIFY2(popup()->window()->isVisible(), "3 s after the second notice");
        QCOMPARE(view->popupTextThree(), QStringLiteral("X:1600 Y:1600"));
        QTRY_VERIFY_WITH_TIMEOUT(!popup()->window()->isVisible(), 1500);
        const qint64 shown = sinceSecond.elapsed();
        QVERIFY2(shown >= NotificationPopup::ShowDelayMs + NotificationPopup::ShownMs - 20,
                 qPrintable(QString::number(shown)));
    }
};

TAVIX_TEST_MAIN(TestNotificationPopup)
#include "tst_notificationpopup.moc"
