#include "LogCapture.h"
#include "MainViewHarness.h"
#include "SimHidBackend.h"
#include "SimNordic54Mouse.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"

#include "devices/DeviceHandler.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "mouse/MSPerformanceManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>

#include <memory>

namespace {

const QString Model = QStringLiteral("Oskel X1");
constexpr int PerformanceModule = 22;
constexpr int OpenTimeoutMs = 5000;

} // namespace

// The performance page in the main window, over a simulated nRF54 mouse
// opened through the device list: what it reads, shows and writes.
class tst_MsPerformancePage : public QObject
{
    Q_OBJECT

    SimHidBackend hid;
    std::unique_ptr<SimUsbRegistry> registry;
    std::unique_ptr<SimNordic54Mouse> mouse;
    MainViewHarness harness;
    ViewHandler* view = nullptr;
    DeviceManager* page = nullptr;

    QQuickItem* shown(const QString& objectName) const
    {
        return MainViewHarness::visualChild(view->rootObject(), objectName);
    }

    MSPerformanceManager* manager() const
    {
        return page->pageManager<MSPerformanceManager>(DeviceManager::MSPerformance);
    }

    // Opens the mouse's page on the performance module, as a user does, in
    // an edition.
    bool openPerformancePage(const QString& series = QStringLiteral("Game"))
    {
        const QString path = mouse->path();
        DeviceListManager* list = view->deviceListManager();
        // The home list selects the mouse once it is listed, which sets the
        // list's edition on the page.
        if (!QTest::qWaitFor([&] { return page->getDevice(path) && list->currentIndex() == 0; }, OpenTimeoutMs))
            return false;
        page->setProductSeries(series);
        if (!page->initDevice({{"deviceName", Model}, {"deviceType", 1}, {"devicePath", path}}))
            return false;
        harness.item(QStringLiteral("switchView"))->setProperty("currentIndexID", 1);
        QQuickItem* entry = nullptr;
        if (!QTest::qWaitFor([&] { return (entry = shown(QStringLiteral("module2"))) && entry->isVisible(); }))
            return false;
        click(entry);
        return page->pageIndex() == PerformanceModule;
    }

    void click(QQuickItem* target)
    {
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    static QStringList qmlWarnings(const LogCapture& log)
    {
        return log.texts(QtWarningMsg).filter(QStringLiteral(".qml"));
    }

private slots:
    // One program and one mouse for every test, as a user keeps them.
    void initTestCase()
    {
        registry = std::make_unique<SimUsbRegistry>(&hid);
        view = harness.start();
        QVERIFY(harness.loadFrame());
        page = view->deviceListManager()->deviceManager();
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        mouse = std::make_unique<SimNordic54Mouse>(hid, Model, QStringLiteral("wired"));
    }

    void cleanupTestCase()
    {
        harness.reset();
        mouse.reset();
        registry.reset();
    }

    void showsTheRateReadAndWritesTheChosenOne()
    {
        LogCapture log;
        QVERIFY(openPerformancePage());
        QTRY_COMPARE_WITH_TIMEOUT(manager()->returnRate(), 3, OpenTimeoutMs);
        QQuickItem* shownRate = shown(QStringLiteral("pollingRateOption3"));
        QVERIFY(shownRate && shownRate->isVisible());
        QTRY_VERIFY(shownRate->property("selected").toBool());
        QVERIFY(!shown(QStringLiteral("emptyTitle")) || !shown(QStringLiteral("emptyTitle"))->isVisible());
        // No estimate is known for this mouse: the calculator says so.
        QQuickItem* battery = shown(QStringLiteral("batteryLife"));
        QVERIFY(battery && battery->isVisible());
        QVERIFY(!battery->property("text").toString().startsWith('~'));

        click(shown(QStringLiteral("pollingRateOption6")));
        QCOMPARE(mouse->firmware.memory(SimNordic54Mouse::FirstArea + SimNordic54Mouse::ReturnRate, 1),
                 QByteArray(1, char(0x81)));
        QCOMPARE(PointerCenter::instance().getConfigManager()->configuration().value("returnRate"),
                 QJsonObject({{"returnRate", 6}}));
        QVERIFY(shown(QStringLiteral("pollingRateOption6"))->property("selected").toBool());
        QVERIFY2(qmlWarnings(log).isEmpty(), qPrintable(qmlWarnings(log).join('\n')));
    }

    // The internet-bar edition offers the protocol choice on chip-6 mice.
    void internetBarEditionOffersTheProtocol()
    {
        LogCapture log;
        QVERIFY(openPerformancePage(QStringLiteral("Cybercafe")));
        QTRY_VERIFY_WITH_TIMEOUT(manager()->visiblePackageType(), OpenTimeoutMs);
        QTRY_VERIFY(shown(QStringLiteral("protocol"))->isVisible());
        QVERIFY2(qmlWarnings(log).isEmpty(), qPrintable(qmlWarnings(log).join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_MsPerformancePage)
#include "tst_msperformancepage.moc"
