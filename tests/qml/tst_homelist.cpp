#include "CheckingBuild.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "SimHidBackend.h"
#include "SimModel.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"

#include "GuiExchangeCheck.h"
#include "core/BaseDevice.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "keyboard/KeyBoard.h"
#include "protocol/CommandId.h"
#include "shell/ViewHandler.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int ScanTimeoutMs = 5000;

} // namespace

// The home page of the running program with a simulated mouse plugged into
// the HID backend: what a user sees after plugging one in. With
// TAVIX_HOME_SCREENSHOT set, the window is also written to that file.
class TestHomeList : public QObject
{
    Q_OBJECT

private:
    LocalAdvertisements ads;
    LocalHttpServer& server = ads.server();
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness {MainViewHarness::Discovery::Running};
    // The backend keeps what was plugged in until it is unplugged.
    std::vector<std::unique_ptr<SimModel>> plugged;

    QQuickItem* strip() const { return harness.item(QStringLiteral("deviceStrip")); }

    // Items of the visual tree, delegates included, that show.
    static void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
    {
        if (item->objectName() == name && item->isVisible())
            found.append(item);
        for (QQuickItem* child : item->childItems())
            collect(child, name, found);
    }
    QList<QQuickItem*> visibleItems(const QString& name) const
    {
        QList<QQuickItem*> found;
        collect(harness.view()->rootObject(), name, found);
        return found;
    }

    // The window at its default size, shown.
    ViewHandler* showWindow()
    {
        ViewHandler* view = harness.start();
        if (!harness.loadFrame())
            return nullptr;
        view->setUserScale(1.0f);
        view->setIsUserControlScale(true);
        view->setScale(1.0f);
        view->show();
        return QTest::qWaitForWindowExposed(view) ? view : nullptr;
    }

    // Plugs in one simulated device per model, each on a path of its own,
    // and waits until the home page lists them all, opened.
    bool plugIn(ViewHandler* view, const QStringList& models)
    {
        // All at once, so that the list first shows them together.
        const size_t first = plugged.size();
        for (const QString& model : models) {
            plugged.push_back(std::make_unique<SimModel>(hid, model, QStringLiteral("wired"),
                                                         QStringLiteral("/dev/hidraw-sim%1").arg(plugged.size()),
                                                         SimModel::AtHand));
        }
        for (size_t i = first; i < plugged.size(); ++i)
            plugged[i]->plugIn();
        DeviceListManager* list = view->deviceListManager();
        return QTest::qWaitFor(
            [&] {
                const auto records = list->deviceHandler()->getDevicesInfoList();
                return list->deviceModel()->rowCount() == models.size()
                    && std::all_of(records.cbegin(), records.cend(),
                                   [](const auto& record) { return record && record->getDeviceDataInfo().isOpen; });
            },
            ScanTimeoutMs);
    }

    QQuickItem* card(int index) const
    {
        return MainViewHarness::visualChild(strip(), QStringLiteral("deviceCard%1").arg(index));
    }

    // Whether the card lies wholly inside the strip's view.
    bool inView(QQuickItem* card) const
    {
        const QRectF area = card->mapRectToItem(strip(), QRectF(0, 0, card->width(), card->height()));
        return area.left() >= 0 && area.right() <= strip()->width();
    }

    // The device object of a row of the list.
    static BaseDevice* listedDevice(ViewHandler* view, const DeviceDataInfo& row)
    {
        for (const QPointer<DeviceInfo>& record : view->deviceListManager()->deviceHandler()->getDevicesInfoList()) {
            if (record && record->getDeviceDataInfo().devicePath == row.devicePath)
                return record->getDevice();
        }
        return nullptr;
    }

    qreal stripPosition() const { return strip()->property("contentX").toReal(); }

    QString pageSource() const { return harness.item(QStringLiteral("switchView"))->property("pageSource").toString(); }

    // Opens the selected device's page by its Settings button and comes back
    // by the title bar's home button, as a user does; true once the home
    // page is back. The device whose page opened goes to `opened`.
    bool visitDevicePage(BaseDevice** opened = nullptr)
    {
        harness.click(harness.shown(QStringLiteral("enterDevice")));
        const QString devicePage = QStringLiteral("qrc:/DeviceManager.qml");
        // A page is made in steps and shows once made: slower in a checking build.
        if (!QTest::qWaitFor([&] { return pageSource() == devicePage && harness.shown(QStringLiteral("devicePage")); },
                             5000 * kCheckingBuildSlowdown))
            return false;
        if (opened)
            *opened = harness.view()->deviceListManager()->deviceManager()->currentDevice();
        harness.click(harness.shown(QStringLiteral("homeButton")));
        return QTest::qWaitFor([&] { return pageSource() == QStringLiteral("qrc:/DeviceList.qml") && strip(); });
    }

private slots:
    void cleanup()
    {
        harness.reset();
        for (const auto& device : plugged)
            device->device->unplug();
        plugged.clear();
    }

    void pluggedMouseShowsWithItsBattery()
    {
        ViewHandler* view = harness.start();
        QVERIFY(harness.loadFrame());
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTRY_VERIFY(harness.item(QStringLiteral("noDevice")));
        QVERIFY(harness.item(QStringLiteral("noDevice"))->isVisible());

        plugged.push_back(std::make_unique<SimModel>(hid, QStringLiteral("Astrel A1"), QStringLiteral("wireless"),
                                                     SimModel::DefaultPath, SimModel::AtHand));
        SimModel& mouse = *plugged.back();
        mouse.firmware.answerWith(CommandId::Battery, QByteArray("\x01\x55", 2));
        mouse.plugIn();
        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        QTRY_VERIFY(strip() && strip()->isVisible());
        QVERIFY(!harness.item(QStringLiteral("noDevice"))->isVisible());

        // The battery as the device reports it.
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        BaseDevice* device = record->getDevice();
        device->runRequest([device] { device->getElectricity(); }, RequestEffect::readDevice());
        QTRY_COMPARE(list->deviceModel()->at(0).batteryValue, QStringLiteral("85"));
        QTRY_COMPARE(visibleItems(QStringLiteral("batteryText")).size(), 1);
        QCOMPARE(visibleItems(QStringLiteral("batteryText")).at(0)->property("text").toString(), QStringLiteral("85%"));
        QTRY_COMPARE(harness.item(QStringLiteral("selectedImage"))->property("status").toInt(), 1);
        QCOMPARE(harness.item(QStringLiteral("selectedImage"))->property("source").toUrl(),
                 QUrl(list->deviceModel()->at(0).imageSource));

        const QString shot = qEnvironmentVariable("TAVIX_HOME_SCREENSHOT");
        if (!shot.isEmpty()) {
            QTest::qWait(500);
            // The offscreen platform gives QQuickWindow::grabWindow() no
            // picture; the screen has what the window flushed.
            const QImage image = view->screen()->grabWindow(view->winId()).toImage();
            QVERIFY(!image.isNull());
            QVERIFY(image.save(shot));
        }
        harness.reset();
    }

    // The home page is made again when the user comes back to it; it shows
    // the device whose page was left, not the one it starts with.
    void returningHomeKeepsTheDeviceLeft()
    {
        LogCapture log;
        ViewHandler* view = showWindow();
        QVERIFY(view);
        QVERIFY(plugIn(view, {QStringLiteral("Astrel A1"), QStringLiteral("K680diy 61")}));
        const DeviceModel* model = view->deviceListManager()->deviceModel();
        QTRY_COMPARE(strip()->property("currentIndex").toInt(), 1);
        QTRY_VERIFY(card(0));
        harness.click(card(0));
        QCOMPARE(strip()->property("currentIndex").toInt(), 0);

        QVERIFY(visitDevicePage());
        QTRY_COMPARE(strip()->property("currentIndex").toInt(), 0);
        QVERIFY(card(0)->property("selected").toBool());
        QVERIFY(!card(1)->property("selected").toBool());
        QQuickItem* picture = harness.shown(QStringLiteral("selectedImage"));
        QVERIFY(picture);
        QCOMPARE(picture->property("source").toUrl(), QUrl(model->at(0).imageSource));
        QTRY_COMPARE(picture->property("status").toInt(), 1);
        QQuickItem* name = harness.shown(QStringLiteral("selectedName"));
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), model->at(0).deviceName);
        QTRY_VERIFY(harness.shown(QStringLiteral("overviewButton")));
        QCOMPARE(view->deviceListManager()->currentIndex(), 0);
        QTest::qWait(800);
        QVERIFY(harness.shoot(QStringLiteral("home-after-device-page")));

        // Its Settings button opens that device's page again.
        BaseDevice* opened = nullptr;
        QVERIFY(visitDevicePage(&opened));
        QVERIFY(opened);
        QCOMPARE(opened, listedDevice(view, model->at(0)));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
        harness.reset();
    }

    // A device that leaves while its page is open takes the user home,
    // where the list's own first choice stands.
    void deviceLeavingFromItsPageLeavesTheListsChoice()
    {
        LogCapture log;
        ViewHandler* view = showWindow();
        QVERIFY(view);
        QVERIFY(plugIn(view, {QStringLiteral("Astrel A1"), QStringLiteral("K680diy 61"), QStringLiteral("Oskel X1")}));
        QTRY_VERIFY(card(0));
        harness.click(card(0));
        harness.click(harness.shown(QStringLiteral("enterDevice")));
        QTRY_VERIFY(harness.shown(QStringLiteral("devicePage")));

        plugged.front()->device->unplug();
        QTRY_COMPARE(pageSource(), QStringLiteral("qrc:/DeviceList.qml"));
        QTRY_VERIFY(strip() && strip()->property("count").toInt() == 2);
        QTRY_COMPARE(strip()->property("currentIndex").toInt(), 1);
        const DeviceModel* model = view->deviceListManager()->deviceModel();
        QCOMPARE(harness.shown(QStringLiteral("selectedName"))->property("text").toString(), model->at(1).deviceName);
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // With more devices than the window's width holds, the strip says that
    // more are there, and its arrows and the wheel bring them into view.
    void longStripScrolls()
    {
        LogCapture log;
        ViewHandler* view = showWindow();
        QVERIFY(view);
        QCOMPARE(view->size(), QSize(1446, 906));
        QVERIFY(plugIn(view,
                       {QStringLiteral("Astrel A1"), QStringLiteral("Astrel A2"), QStringLiteral("Oskel X1"),
                        QStringLiteral("Vantri V2"), QStringLiteral("Korrin K104"), QStringLiteral("Korrin K87"),
                        QStringLiteral("Morvi HE87"), QStringLiteral("K680diy 61")}));
        QTRY_COMPARE(strip()->property("count").toInt(), 8);
        // The list selects the second of several devices first.
        QTRY_COMPARE(strip()->property("currentIndex").toInt(), 1);
        QTRY_VERIFY(card(0));
        QVERIFY(inView(card(0)));
        QVERIFY(!card(7) || !inView(card(7)));
        QTRY_VERIFY(harness.shown(QStringLiteral("stripForward")));
        QVERIFY(!harness.shown(QStringLiteral("stripBack")));
        QVERIFY(harness.shoot(QStringLiteral("home-strip-start")));

        harness.click(harness.shown(QStringLiteral("stripForward")));
        QTRY_VERIFY(card(7) && inView(card(7)));
        QTRY_VERIFY(!harness.shown(QStringLiteral("stripForward")));
        QVERIFY(harness.shown(QStringLiteral("stripBack")));
        QVERIFY(harness.shoot(QStringLiteral("home-strip-end")));
        harness.click(harness.shown(QStringLiteral("stripBack")));
        QTRY_VERIFY(inView(card(0)));
        QTRY_VERIFY(!harness.shown(QStringLiteral("stripBack")));

        // A turn of the wheel over the strip moves it along.
        const QPoint over = strip()->mapToScene(QPointF(strip()->width() / 2, strip()->height() / 2)).toPoint();
        QWheelEvent turn(over, view->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &turn);
        QTRY_VERIFY(stripPosition() > 0);
        QVERIFY(harness.shown(QStringLiteral("stripBack")));

        // A card selected out of view is brought into it.
        QMetaObject::invokeMethod(strip(), "positionViewAtBeginning");
        strip()->setProperty("currentIndex", 7);
        QTRY_VERIFY(card(7) && inView(card(7)));
        // And back from its page, it is in view again.
        QVERIFY(visitDevicePage());
        QTRY_COMPARE(strip()->property("currentIndex").toInt(), 7);
        QTRY_VERIFY(card(7) && inView(card(7)));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
        harness.reset();
    }

    // Selecting a mouse checks its firmware against the server; while an
    // update is offered for it or its receiver, "New version" shows.
    // (Whether a served file offers one is the check's own test.)
    void newVersionShowsWhileAnUpdateIsOffered()
    {
        ViewHandler* view = harness.start();
        QVERIFY(harness.loadFrame());
        DeviceManager* page = view->deviceListManager()->deviceManager();
        page->firmwareVersionCheck()->setFirmwareServer(server.baseUrl());
        server.on(QStringLiteral("/Astrel A1/version.json"), LocalHttpServer::Response::json(200, R"({"Device": []})"));
        QTRY_VERIFY(harness.item(QStringLiteral("newVersion")));
        QQuickItem* button = harness.item(QStringLiteral("newVersion"));
        QVERIFY(!button->isVisible());

        plugged.push_back(std::make_unique<SimModel>(hid, QStringLiteral("Astrel A1"), QStringLiteral("wired")));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(QStringLiteral("/Astrel A1/version.json")), 1, ScanTimeoutMs);
        QVERIFY(!button->isVisible());

        page->setFirmwareUpdated(true);
        QVERIFY(button->isVisible());
        page->setFirmwareUpdated(false);
        QVERIFY(!button->isVisible());
        page->setDongleUpdated(true);
        QVERIFY(button->isVisible());

        // It opens the device's page on its last module, the settings.
        DeviceInfo* record = view->deviceListManager()->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QVERIFY(page->inited());
        QCOMPARE(page->enterModuleID(), page->findLastModuleID());
        QVERIFY(page->enterModuleID() > 0);
        QCOMPARE(harness.item(QStringLiteral("switchView"))->property("currentIndexID").toInt(), 1);
        harness.reset();
    }

    // A card's battery picture follows the reported level in the tray's
    // steps, so that a nearly empty battery reads as low; charging shows
    // the plug.
    void cardBatteryFollowsTheLevel_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("picture");
        QTest::newRow("5 %") << "5" << 1 << "qrc:/Image/Icon/20battery_image.svg";
        QTest::newRow("20 %") << "20" << 1 << "qrc:/Image/Icon/20battery_image.svg";
        QTest::newRow("21 %") << "21" << 1 << "qrc:/Image/Icon/30battery_image.svg";
        QTest::newRow("30 %") << "30" << 1 << "qrc:/Image/Icon/30battery_image.svg";
        QTest::newRow("31 %") << "31" << 1 << "qrc:/Image/Icon/100battery_image.svg";
        QTest::newRow("100 %") << "100" << 1 << "qrc:/Image/Icon/100battery_image.svg";
        QTest::newRow("charging") << "5" << 2 << "qrc:/Image/Home/charging_day.svg";
    }

    void cardBatteryFollowsTheLevel()
    {
        QFETCH(QString, level);
        QFETCH(int, status);
        QFETCH(QString, picture);
        QVERIFY(harness.start());
        QVERIFY(harness.loadFrame());
        QQmlComponent component(harness.view()->engine(), QUrl(QStringLiteral("qrc:/Component/DeviceCard.qml")));
        std::unique_ptr<QObject> card(component.createWithInitialProperties(
            {{"battery", level}, {"batteryStatus", status}, {"connectType", "wireless"}}));
        QVERIFY2(card, qPrintable(component.errorString()));
        QObject* icon = card->findChild<QObject*>(QStringLiteral("batteryIcon"));
        QVERIFY(icon);
        QCOMPARE(icon->property("source").toUrl(), QUrl(picture));
        QVERIFY(icon->property("visible").toBool());
        card.reset();
        harness.reset();
    }

    // Quitting while a profile is written to a keyboard: the window goes, the
    // write ends whole, the keyboard closes on the worker (the check of
    // exchanges on the window's thread is armed), and the end comes within
    // its bound.
    void quittingDuringAProfileWriteEndsItWhole()
    {
        constexpr int ProfileSleep = 10;
        constexpr int ProfileMode = 7;
        ViewHandler* view = harness.start();
        QVERIFY(harness.loadFrame());
        const QString model = QStringLiteral("Korrin K104");
        plugged.push_back(std::make_unique<SimModel>(hid, model, QStringLiteral("wired")));
        SimModel& keyboard = *plugged.back();
        keyboard.plugIn();
        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        keyboard.device->setExchangeMs(4);

        ReadDataHandler* engine = list->dataHandler();
        engine->setDevice(record->getDevice());
        engine->start();
        bool writing = false;
        QObject::connect(engine, &ReadDataHandler::writeProgressChanged, engine,
                         [&writing](int percent, const QString&, int) { writing = percent > 0 && percent < 100; });
        engine->setWriteCloudConfig({{"SleepTime", ProfileSleep}, {"CurLightModel", ProfileMode}});
        QTRY_VERIFY_WITH_TIMEOUT(writing, 10000);

        QElapsedTimer ending;
        ending.start();
        harness.reset();
        QVERIFY2(ending.elapsed() < DataEngineTiming::DefaultFinishLimitMs,
                 qPrintable(QString::number(ending.elapsed())));

        KeyBoard check(model, QStringLiteral("wired"));
        QVERIFY(openAndWait(check, keyboard.path()));
        const GuiExchangeCheck::TestOwnExchanges own;
        QCOMPARE(check.getSleepTime().value("DataMap").toMap().value("SleepTime").toInt(), ProfileSleep);
        QCOMPARE(check.getCurLightModel().value("DataMap").toMap().value("ModelID").toInt(), ProfileMode);
        check.closeDevice();
    }
};

TAVIX_TEST_MAIN(TestHomeList)
#include "tst_homelist.moc"
