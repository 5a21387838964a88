#include "FamilyModel.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "SimHidBackend.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

constexpr int ScanTimeoutMs = 5000;

} // namespace

// The window as a user meets it with one model of each device type of the
// catalogue plugged in: its home page and then every module of its device
// page, in both themes, without one QML warning. With TAVIX_PAGE_SCREENSHOTS
// naming a folder, each of these is also written there.
class tst_EveryDevicePage : public QObject
{
    Q_OBJECT

    LocalAdvertisements ads;
    LocalHttpServer& server = ads.server();
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness {MainViewHarness::Discovery::Running};
    int plugged = 0;

    void shoot(const QString& name)
    {
        if (qEnvironmentVariableIsEmpty("TAVIX_PAGE_SCREENSHOTS"))
            return;
        QTest::qWait(400);
        QVERIFY(harness.shoot(name));
    }

    void click(QQuickItem* target)
    {
        QTest::mouseClick(harness.view(), Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    ViewHandler* startWindow(const QString& theme)
    {
        ViewHandler* view = harness.start();
        if (!harness.loadFrame())
            return nullptr;
        view->deviceListManager()->deviceManager()->firmwareVersionCheck()->setFirmwareServer(server.baseUrl());
        view->themeManager()->setCurrentTheme(theme);
        view->setScale(1.0f);
        view->show();
        return QTest::qWaitForWindowExposed(view) ? view : nullptr;
    }

    static QString shotName() { return QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-"); }

    // Clicks through the bar of the open device page, each module in turn.
    void walkModules()
    {
        DeviceManager* page = harness.view()->deviceListManager()->deviceManager();
        QTRY_VERIFY(harness.item(QStringLiteral("devicePage")));
        QQuickItem* bar = harness.item(QStringLiteral("moduleBar"));
        QTRY_VERIFY(bar && MainViewHarness::visualChild(bar, QStringLiteral("module0")));
        // The page switch fades for 350 ms; the bar takes clicks once it is
        // in place.
        QTest::qWait(800);
        QCOMPARE(page->enterModuleID(), 0);
        const int modules = page->findLastModuleID() + 1;
        for (int index = 0; index < modules; ++index) {
            QQuickItem* module = MainViewHarness::visualChild(bar, QStringLiteral("module%1").arg(index));
            QVERIFY(module);
            click(module);
            QTRY_COMPARE(harness.item(QStringLiteral("devicePage"))->property("selected").toInt(), index);
            QTest::qWait(100);
            shoot(shotName() + "-" + QString::number(index));
        }
    }

    static void addThemeRows(const char* row, const QVariantList& values)
    {
        for (const QString& theme : {ThemeManager::LightTheme, ThemeManager::DarkTheme}) {
            QTestData& data = QTest::addRow("%s, %s", row, qPrintable(theme));
            for (const QVariant& value : values)
                data << value.toString();
            data << theme;
        }
    }

private slots:
    // What this edition's discovery lists: plugged in, found, opened from
    // the home page.
    void listedDevice_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QString>("theme");
        addThemeRows("analog keyboard", {"Morvi HE75", "wired"});
        addThemeRows("wireless mouse", {"Astrel A1", "wireless"});
        addThemeRows("station", {"Caldo Dock D1", "wired"});
    }

    void listedDevice()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(QString, theme);
        LogCapture log;
        ViewHandler* view = startWindow(theme);
        QVERIFY(view);

        // A path of its own, so that no row finds the previous row's device.
        const std::unique_ptr<SimModel> device =
            plugFamilyModel(hid, model, connectType, QStringLiteral("/dev/hidraw-sim%1").arg(++plugged));
        const auto unplug = qScopeGuard([&device] { device->device->unplug(); });
        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        QTRY_COMPARE(harness.item(QStringLiteral("selectedImage"))->property("status").toInt(), 1);
        shoot(shotName() + "-home");

        QQuickItem* enter = harness.item(QStringLiteral("enterDevice"));
        QTRY_VERIFY(enter && enter->isVisible());
        click(enter);
        walkModules();
        harness.reset();
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // The types this edition's home page never opens: the headset of the
    // internet-bar line, the screen station whose receiver stands for its
    // paired mouse, and the one the library has no device class for. Their
    // page is opened as the home page leaves it for a bound device.
    void unlistedDevice_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("theme");
        addThemeRows("headset", {"HS61", 3, 6});
        addThemeRows("screen station", {"Caldo Hub H1", 5, 11});
        addThemeRows("screen station without a class", {"Ludex Screen V1", 6, 6});
    }

    void unlistedDevice()
    {
        QFETCH(QString, model);
        QFETCH(QString, type);
        QFETCH(QString, chip);
        QFETCH(QString, theme);
        LogCapture log;
        ViewHandler* view = startWindow(theme);
        QVERIFY(view);
        DeviceManager* page = view->deviceListManager()->deviceManager();
        page->setDeviceType(type.toInt());
        page->setDeviceName(model);
        page->setChipType(chip.toInt());
        page->setConnectType(QStringLiteral("wired"));
        harness.item(QStringLiteral("switchView"))->setProperty("currentIndexID", 1);
        walkModules();
        harness.reset();
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_EveryDevicePage)
#include "tst_everydevicepage.moc"
