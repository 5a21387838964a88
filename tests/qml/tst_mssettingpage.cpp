#include "LogCapture.h"
#include "MainViewHarness.h"
#include "SimHidBackend.h"
#include "SimNordic54Mouse.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "mouse/MSSettingManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>

#include <memory>

namespace {

const QString Model = QStringLiteral("Oskel X1");
constexpr int SettingsModule = 24;
constexpr int OpenTimeoutMs = 5000;
// The sleep time's byte inside a configuration area of the mouse.
constexpr quint32 SleepTimeOffset = 0x2C2;
constexpr char FactorySleepMinutes = 20;

} // namespace

// The settings page in the main window, over a simulated wireless nRF54
// mouse opened through the device list: what it reads, shows and writes.
class tst_MsSettingPage : public QObject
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

    MSSettingManager* manager() const { return page->pageManager<MSSettingManager>(DeviceManager::MSSetting); }

    // Opens the mouse's page on its last module, the settings, as a user does.
    bool openSettingsPage()
    {
        const QString path = mouse->path();
        DeviceListManager* list = view->deviceListManager();
        if (!QTest::qWaitFor([&] { return page->getDevice(path) && list->currentIndex() == 0; }, OpenTimeoutMs))
            return false;
        if (!page->initDevice({{"deviceName", Model}, {"deviceType", 1}, {"devicePath", path}}))
            return false;
        harness.item(QStringLiteral("switchView"))->setProperty("currentIndexID", 1);
        if (!QTest::qWaitFor([&] { return shown(QStringLiteral("module0")) != nullptr; }))
            return false;
        QQuickItem* entry = nullptr;
        for (int i = 0; QQuickItem* next = shown(QStringLiteral("module%1").arg(i)); ++i)
            entry = next;
        click(entry, 0.5);
        return page->pageIndex() == SettingsModule;
    }

    // A click at a fraction of the item's width, half way down.
    void click(QQuickItem* target, qreal across)
    {
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() * across, target->height() / 2)).toPoint());
    }

    static QStringList qmlWarnings(const LogCapture& log)
    {
        return log.texts(QtWarningMsg).filter(QStringLiteral(".qml"));
    }

    static QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : QString(); }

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
        mouse = std::make_unique<SimNordic54Mouse>(hid, Model, QStringLiteral("wireless"));
        mouse->setVersion(0, {1, 105, 0});
        mouse->setVersion(1, {1, 210, 5});
        mouse->setReceiverVersion(0, {1, 312, 0});
        mouse->setReceiverVersion(1, {1, 204, 0x14});
        mouse->firmware.writeMemory(mouse->area(0) + SleepTimeOffset, QByteArray(1, FactorySleepMinutes));
    }

    void cleanupTestCase()
    {
        harness.reset();
        mouse.reset();
        registry.reset();
    }

    void showsTheVersionsAndWritesTheSleepTime()
    {
        LogCapture log;
        QVERIFY(openSettingsPage());
        QTRY_COMPARE_WITH_TIMEOUT(manager()->sleepTime(), int(FactorySleepMinutes), OpenTimeoutMs);
        // A wireless chip-6 mouse runs its main firmware as the second one.
        QVERIFY(!manager()->curTransparentVersion().isEmpty());
        QVERIFY(!manager()->curDongleVersion().isEmpty());
        QTRY_VERIFY(textOf(shown("mouseFirmwareSecondVersion")).contains(manager()->curTransparentVersion()));
        QVERIFY(shown("mouseFirmwareSecondVersion")->isVisible());
        QVERIFY(textOf(shown("receiverFirmwareVersion")).contains(manager()->curDongleVersion()));
        QVERIFY(shown("receiverFirmwareVersion")->isVisible());
        QVERIFY(shown("sleepTimePanel")->isVisible());
        QCOMPARE(textOf(shown("sleepTimeValue")), QStringLiteral("20min"));

        QQuickItem* slider = shown("sleepTimeSlider");
        QVERIFY(slider && slider->isEnabled());
        click(slider, 0.75);
        QTRY_VERIFY(manager()->sleepTime() > int(FactorySleepMinutes));
        QCOMPARE(quint8(mouse->firmware.memory(mouse->area(0) + SleepTimeOffset, 1).at(0)),
                 quint8(manager()->sleepTime()));
        QCOMPARE(textOf(shown("sleepTimeValue")), QString::number(manager()->sleepTime()) + "min");
        QVERIFY2(qmlWarnings(log).isEmpty(), qPrintable(qmlWarnings(log).join('\n')));
    }

    // The colour chosen is marked and kept for the model.
    void choosesTheProductColour()
    {
        LogCapture log;
        QQuickItem* white = shown("productColor1");
        QVERIFY(white && white->isVisible());
        click(white, 0.5);
        QCOMPARE(manager()->prodColorType(), 2);
        QVERIFY(white->property("selected").toBool());
        QVERIFY2(qmlWarnings(log).isEmpty(), qPrintable(qmlWarnings(log).join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_MsSettingPage)
#include "tst_mssettingpage.moc"
