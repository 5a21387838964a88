#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestMain.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>

// The device page's QML over the real device page manager: its bar of
// modules and its page per module.
class tst_DevicePage : public QObject
{
    Q_OBJECT

    MainViewHarness harness;
    ViewHandler* view = nullptr;
    DeviceManager* manager = nullptr;

    // Opens the device page of a wired mouse, once it shows.
    QQuickItem* openMousePage()
    {
        manager->setDeviceType(1);
        manager->setDeviceName(QStringLiteral("Vantri V2"));
        manager->setChipType(2);
        manager->setConnectType(QStringLiteral("wired"));
        harness.item(QStringLiteral("switchView"))->setProperty("currentIndexID", 1);
        const bool loaded = QTest::qWaitFor([this] { return harness.shown(QStringLiteral("devicePage")) != nullptr; });
        return loaded ? harness.shown(QStringLiteral("devicePage")) : nullptr;
    }

    QQuickItem* module(int index) const
    {
        QQuickItem* bar = harness.item(QStringLiteral("moduleBar"));
        return MainViewHarness::visualChild(bar, QStringLiteral("module%1").arg(index));
    }

    QQuickItem* badge(int index) const
    {
        return MainViewHarness::visualChild(module(index), QStringLiteral("updateBadge"));
    }

    void click(QQuickItem* target)
    {
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

private slots:
    void init()
    {
        view = harness.start();
        QVERIFY(harness.loadFrame());
        manager = view->deviceListManager()->deviceManager();
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }

    void cleanup() { harness.reset(); }

    void barShowsTheDeviceModules()
    {
        LogCapture log;
        QQuickItem* page = openMousePage();
        QVERIFY(page);
        QTRY_VERIFY(module(4));
        QVERIFY(!module(5));
        QCOMPARE(manager->pageIndex(), 20);
        QCOMPARE(page->property("selected").toInt(), 0);
        QCOMPARE(view->moduleName(), QStringLiteral("DPI"));
        // The settings module is called Settings in the bar.
        QStringList shown;
        for (QQuickItem* child : module(4)->childItems())
            shown << child->property("text").toString();
        QVERIFY2(shown.contains(QStringLiteral("Settings")), qPrintable(shown.join(',')));
        QVERIFY(log.texts(QtWarningMsg).filter(QStringLiteral("DeviceManager.qml")).isEmpty());
    }

    void clickSelectsAModule()
    {
        QQuickItem* page = openMousePage();
        QTRY_VERIFY(module(2));
        click(module(2));
        QCOMPARE(manager->pageIndex(), 22);
        QCOMPARE(page->property("selected").toInt(), 2);
    }

    // The home page enters on the last module when the user came for an
    // update.
    void enterOnTheLastModule()
    {
        QQuickItem* page = openMousePage();
        QTRY_VERIFY(module(4));
        manager->setEnterModuleID(manager->findLastModuleID());
        QCOMPARE(manager->pageIndex(), 24);
        QCOMPARE(page->property("selected").toInt(), 4);
        QCOMPARE(view->moduleName(), QStringLiteral("Mouse settings"));
    }

    void updateBadgeCountsPendingUpdates()
    {
        openMousePage();
        QTRY_VERIFY(module(4));
        QVERIFY(!badge(4)->isVisible());
        manager->setFirmwareUpdated(true);
        QVERIFY(badge(4)->isVisible());
        QVERIFY(!badge(3)->isVisible());
        manager->setDongleUpdated(true);
        QCOMPARE(badge(4)->childItems().first()->property("text").toString(), QStringLiteral("2"));
        click(module(4));
        QVERIFY(!badge(4)->isVisible());
    }
};

TAVIX_TEST_MAIN(tst_DevicePage)
#include "tst_devicepage.moc"
