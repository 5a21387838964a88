#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestMain.h"

#include "devices/DeviceListManager.h"
#include "shell/ConfigEngine.h"
#include "shell/SystemTrayIcon.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"
#include "shell/models/TrayMenuModel.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>

// The tray icon of a main view with its real managers. There is no system
// tray on the offscreen platform; the icon is read back from the tray object.
class TestSystemTrayIcon : public QObject
{
    Q_OBJECT

private:
    MainViewHarness harness;
    ViewHandler* view = nullptr;

    // Black digits: nothing else in the battery pictures is that dark.
    void startWith(const QJsonObject& stored = {})
    {
        view = harness.start(stored, {{"StartUpAuto", "false"}, {"TrayIconColor", "1"}});
    }

    SystemTrayIcon* tray() const { return view->trayIcon(); }
    DeviceModel* devices() const { return view->deviceListManager()->deviceModel(); }
    QJsonValue stored(const QString& key) const { return harness.stored(key); }

    static DeviceDataInfo device(const QString& name, const QString& connectType, const QString& battery,
                                 int deviceType = 1)
    {
        DeviceDataInfo info;
        info.deviceName = name;
        info.devicePath = "/dev/hidraw-" + name;
        info.connectType = connectType;
        info.batteryValue = battery;
        info.deviceType = deviceType;
        info.batteryStatus = 1;
        return info;
    }

    static DeviceDataInfo advertisement()
    {
        DeviceDataInfo info;
        info.deviceName = "Advertisement";
        info.deviceType = 99;
        return info;
    }

    QImage icon() const
    {
        return tray()->trayIcon()->icon().pixmap(QSize(1024, 1024)).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    bool showsApplicationIcon() const
    {
        const QImage application = QIcon(":/Image/Log/com.tavix.game.ico").pixmap(64).toImage();
        return tray()->trayIcon()->icon().pixmap(64).toImage() == application;
    }

    // A point of the battery's body that no digit covers.
    QColor bodyColour() const { return icon().pixelColor(200, 290); }

    // Digits are drawn in black across the middle of the picture.
    bool showsDigits() const
    {
        const QImage image = icon();
        for (int y = 420; y < 600; y += 4) {
            for (int x = 100; x < 900; x += 4) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.alpha() == 255 && colour.red() < 40 && colour.green() < 40 && colour.blue() < 40)
                    return true;
            }
        }
        return false;
    }

    QQuickItem* openMenu()
    {
        tray()->onActivated(QSystemTrayIcon::Context);
        MQuickView* menu = tray()->menuView();
        return menu ? menu->rootObject() : nullptr;
    }

    QStringList menuNames() const
    {
        QStringList names;
        for (int row = 0; row < tray()->trayMenuModel()->rowCount(); ++row)
            names << tray()->trayMenuModel()->item(row).name;
        return names;
    }

    // The menu's height for a number of devices and buttons at a scale.
    static double menuHeight(int devices, int buttons, double scale)
    {
        return 32 * scale + devices * 100 * scale + (buttons - 1) * 32 * scale + (devices + buttons - 1) * 6 * scale
            + 12 * scale;
    }

private slots:
    void cleanup() { harness.reset(); }

    void startsWithTheApplicationIcon()
    {
        startWith();
        QVERIFY(tray());
        QVERIFY(showsApplicationIcon());
        // Only the file's tray-sized pictures are kept.
        const QList<QSize> sizes = tray()->trayIcon()->icon().availableSizes();
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
        QCOMPARE(tray()->trayIcon()->toolTip(), QStringLiteral("Orvel"));
        QCOMPARE(tray()->currentTheme(), ThemeManager::LightTheme);
    }

    void batteryPictureByLevel_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QString>("battery");
        QTest::addColumn<QColor>("body"); // invalid: the application icon
        QTest::addColumn<bool>("digits");
        const QColor full("#00D897");
        const QColor thirty("#FF9900");
        const QColor twenty("#ED2020");
        QTest::newRow("31 is full") << "wireless"
                                    << "31" << full << true;
        QTest::newRow("30") << "wireless"
                            << "30" << thirty << true;
        QTest::newRow("21") << "ble"
                            << "21%" << thirty << true;
        QTest::newRow("20") << "wireless"
                            << "20" << twenty << true;
        QTest::newRow("0") << "wireless"
                           << "0" << twenty << true;
        QTest::newRow("not a number reads 0") << "wireless"
                                              << "n/a" << twenty << true;
        QTest::newRow("wired charges, no digits") << "wired"
                                                  << "80" << full << false;
        QTest::newRow("no level yet") << "wireless"
                                      << "" << QColor() << false;
    }

    void batteryPictureByLevel()
    {
        QFETCH(QString, connectType);
        QFETCH(QString, battery);
        QFETCH(QColor, body);
        QFETCH(bool, digits);
        startWith();
        devices()->append(device("TX-M5", connectType, battery));
        tray()->choicePowerSwitich(1, true);

        QCOMPARE(showsApplicationIcon(), !body.isValid());
        if (body.isValid()) {
            QCOMPARE(bodyColour(), body);
            QCOMPARE(showsDigits(), digits);
        }
    }

    void choosingAndDroppingADevice()
    {
        startWith();
        devices()->append(device("A", "wireless", "55"));
        devices()->append(device("B", "wireless", "99"));
        devices()->append(advertisement());

        // Menu row 2 is the list's second device.
        tray()->choicePowerSwitich(2, true);
        QCOMPARE(tray()->activeDeviceName(), QStringLiteral("B"));
        QCOMPARE(stored("togglePower"), QJsonValue("B"));
        const QImage ninetyNine = icon();
        tray()->choicePowerSwitich(1, true);
        QCOMPARE(bodyColour(), QColor("#00D897"));
        QVERIFY2(icon() != ninetyNine, "the digits follow the level");

        tray()->choicePowerSwitich(1, false);
        QVERIFY(showsApplicationIcon());
        QVERIFY(tray()->activeDeviceName().isEmpty());
        QCOMPARE(stored("togglePower"), QJsonValue(QJsonValue::Null));
    }

    // The chosen device away shows the program's icon; its battery comes back
    // with the device, and follows its reports and the digit colour.
    void chosenDeviceComesBackByItself()
    {
        startWith({{"togglePower", "B"}});
        DeviceListManager* list = view->deviceListManager();
        devices()->append(device("A", "wireless", "55"));
        emit list->deviceListChanged();
        QVERIFY(showsApplicationIcon());

        devices()->append(device("B", "wireless", "25"));
        emit list->deviceListChanged();
        QCOMPARE(bodyColour(), QColor("#FF9900"));

        emit list->trayDeviceInfo(device("A", "wireless", "5"));
        QCOMPARE(bodyColour(), QColor("#FF9900"));
        emit list->trayDeviceInfo(device("B", "wireless", "80"));
        QCOMPARE(bodyColour(), QColor("#00D897"));
        QVERIFY(showsDigits());

        view->getConfig()->setContext("TrayIconColor", "0");
        QVERIFY2(!showsDigits(), "white digits now");
        view->getConfig()->setContext("TrayIconColor", "1");
        QVERIFY(showsDigits());

        devices()->removeItem("/dev/hidraw-B");
        emit list->deviceListChanged();
        QVERIFY(showsApplicationIcon());
        // A new digit colour does not bring back the battery of a device
        // that has gone.
        view->getConfig()->setContext("TrayIconColor", "0");
        QVERIFY(showsApplicationIcon());
        QCOMPARE(stored("togglePower"), QJsonValue("B"));
    }

    void menuListsTheDevices()
    {
        startWith({{"togglePower", "B"}});
        view->display();
        devices()->append(device("A", "wireless", "55", 0));
        devices()->append(device("B", "ble", "40", 3));
        devices()->append(advertisement());

        LogCapture log;
        QQuickItem* menu = openMenu();
        QVERIFY(menu);
        const QStringList qmlWarnings = log.qmlWarnings();
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join('\n')));
        QCOMPARE(menuNames(), (QStringList {"Open Orvel", "A", "B", "Minimized", "Quit"}));
        const TrayMenuModel* model = tray()->trayMenuModel();
        QCOMPARE(model->item(1).typeImage, QStringLiteral("qrc:/Image/Icon/device_keyboard_day.svg"));
        QCOMPARE(model->item(2).typeImage, QStringLiteral("qrc:/Image/Icon/device_headphone_day.svg"));
        QCOMPARE(model->item(2).connectType, QStringLiteral("qrc:/Image/Icon/image_ble_day.svg"));
        QCOMPARE(model->item(2).battery, QStringLiteral("40%"));
        QVERIFY2(model->item(2).isActive && !model->item(1).isActive, "the stored choice is switched on");
        QCOMPARE(tray()->activeDeviceName(), QStringLiteral("B"));
        QCOMPARE(menu->width(), 196 * double(view->scale()));
        QVERIFY(qAbs(menu->height() - menuHeight(2, 3, double(view->scale()))) < 0.01);
        QVERIFY(tray()->menuView()->isVisible());

        // A device arriving while the menu is open rebuilds it.
        devices()->insert(2, device("C", "wired", "", 1));
        QCOMPARE(menuNames(), (QStringList {"Open Orvel", "A", "B", "C", "Minimized", "Quit"}));
        QCOMPARE(model->item(3).connectType, QStringLiteral("qrc:/Image/Icon/image_wired_day.svg"));
        QVERIFY(qAbs(menu->height() - menuHeight(3, 3, double(view->scale()))) < 0.01);

        view->themeManager()->setCurrentTheme(ThemeManager::DarkTheme);
        menu = openMenu();
        QCOMPARE(tray()->trayMenuModel()->item(2).typeImage,
                 QStringLiteral("qrc:/Image/Icon/device_headPhone_dark.svg"));

        // Before any theme is known the menu holds only its actions.
        tray()->slotThemeChanged(QString());
        openMenu();
        QCOMPARE(menuNames(), (QStringList {"Open Orvel", "Minimized", "Quit"}));
    }

    // Names come from devices: markup in them is shown as it stands.
    void deviceTextsArePlain()
    {
        startWith({{"togglePower", "<b>K</b>"}});
        view->display();
        DeviceDataInfo keyboard = device("<b>K</b>", "wireless", "<img src=x>", 0);
        keyboard.curConfigName = "<i>Game</i>";
        devices()->append(keyboard);

        QQuickItem* menu = openMenu();
        QVERIFY(menu);
        QStringList shown;
        QList<QQuickItem*> items {menu};
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            items += item->childItems();
            const QString text = item->property("text").toString();
            if (qstrcmp(item->metaObject()->className(), "QQuickText") == 0 && text.contains('<')) {
                shown << text;
                QCOMPARE(item->property("textFormat").toInt(), 0); // Text.PlainText
            }
        }
        shown.sort();
        QCOMPARE(shown, (QStringList {"<b>K</b>", "<i>Game</i>", "<img src=x>%"}));
    }

    void resetWindowSizeOnlyWithAHandChosenScale()
    {
        startWith({{"IsUserControlSize", "true"}, {"UserScale", 1.0}});
        view->display();
        QCOMPARE(view->scale(), 1.0f);
        devices()->append(device("A", "wireless", "55"));
        devices()->append(device("B", "wireless", "77"));
        QQuickItem* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menuNames(), (QStringList {"Open Orvel", "A", "B", "Reset window size", "Minimized", "Quit"}));
        QCOMPARE(menu->height(), menuHeight(2, 4, 1.0));

        view->setIsUserControlScale(false);
        menu = openMenu();
        QVERIFY(!menuNames().contains("Reset window size"));
        QVERIFY(qAbs(menu->height() - menuHeight(2, 3, double(view->scale()))) < 0.01);
    }

    void menuActions()
    {
        startWith({{"IsUserControlSize", "true"}, {"UserScale", 1.5}});
        view->display();
        view->show();
        QCOMPARE(view->scale(), 1.5f);

        openMenu();
        QPointer<MQuickView> menu = tray()->menuView();
        tray()->itemClicked(SystemTrayIcon::ResetWindowSize);
        QCOMPARE(view->userScale(), 1.0f);
        QCOMPARE(view->scale(), 1.0f);
        QVERIFY(!tray()->menuView());
        QTRY_VERIFY(!menu);
        // The menu going does not stop the housekeeping of the main window.
        QVERIFY(MQuickView::runTimer()->isActive());

        openMenu();
        tray()->itemClicked(SystemTrayIcon::Minimize);
        QVERIFY(!view->isVisible());
        tray()->itemClicked(SystemTrayIcon::OpenMainWindow);
        QVERIFY(view->isVisible());
    }

    void menuFollowsThePointer()
    {
        startWith();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.topLeft() + QPoint(20, 30));
        openMenu();
        MQuickView* menu = tray()->menuView();
        QCOMPARE(menu->position(), screen.topLeft() + QPoint(20, 30));

        // Near the far corner it opens to the other side of the pointer.
        const QPoint corner = screen.bottomRight() - QPoint(10, 10);
        QCursor::setPos(corner);
        openMenu();
        QCOMPARE(tray()->menuView(), menu);
        QCOMPARE(menu->position(), corner - QPoint(menu->width(), menu->height()));

        LogCapture log;
        QCursor::setPos(menu->geometry().topLeft() - QPoint(SystemTrayIcon::MenuMargin - 2, 0));
        QTest::qWait(MQuickView::HousekeepingIntervalMs + 200);
        QVERIFY2(menu->isVisible(), "the pointer is still near the menu");
        QCursor::setPos(menu->geometry().topLeft() - QPoint(SystemTrayIcon::MenuMargin + 2, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 2 * MQuickView::HousekeepingIntervalMs);
        QVERIFY(log.texts(QtDebugMsg).contains("guanbicaidanlan3"));
        QCOMPARE(tray()->menuView(), menu);
    }

    void primaryClickRaisesTheVisibleWindow()
    {
        startWith();
        view->show();
        view->showMinimized();
        tray()->onActivated(QSystemTrayIcon::Trigger);
        QTRY_COMPARE(view->windowStates(), Qt::WindowNoState);
        QVERIFY(view->isVisible());
    }
};

TAVIX_TEST_MAIN(TestSystemTrayIcon)
#include "tst_systemtrayicon.moc"
