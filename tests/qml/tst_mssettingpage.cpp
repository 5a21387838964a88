#include "LogCapture.h"
#include "MousePageWindow.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "core/BaseDevice.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "mouse/MSPerformanceManager.h"
#include "mouse/MSSettingManager.h"
#include "settings/ConfigureManager.h"
#include "shell/ViewHandler.h"

#include <QPointer>
#include <QQmlIncubator>
#include <QQuickItem>

namespace {

constexpr int PerformanceModule = 22;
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

    MousePageWindow window;

    QQuickItem* shown(const QString& objectName) const { return window.shown(objectName); }

    MSSettingManager* manager() const { return window.page()->pageManager<MSSettingManager>(DeviceManager::MSSetting); }

    QString textOf(const QString& objectName) const
    {
        QQuickItem* item = shown(objectName);
        return item && item->isVisible() ? item->property("text").toString() : QString();
    }

    quint8 storedSleepTime() const
    {
        return quint8(window.mouse().firmware.memory(window.mouse().area(0) + SleepTimeOffset, 1).at(0));
    }

private slots:
    // One program and one mouse for every test, as a user keeps them.
    void initTestCase()
    {
        QVERIFY(window.start(QStringLiteral("Oskel X1"), QStringLiteral("wireless"), [this] {
            SimNordic54Mouse& mouse = window.mouse();
            mouse.setVersion(0, {1, 105, 0});
            mouse.setVersion(1, {1, 210, 5});
            mouse.setReceiverVersion(0, {1, 312, 0});
            mouse.setReceiverVersion(1, {1, 204, 0x14});
            mouse.firmware.writeMemory(mouse.area(0) + SleepTimeOffset, QByteArray(1, FactorySleepMinutes));
        }));
    }

    void cleanupTestCase() { window.stop(); }

    void showsTheVersionsAndWritesTheSleepTime()
    {
        LogCapture log;
        QVERIFY(window.openPage(SettingsModule));
        QTRY_COMPARE_WITH_TIMEOUT(manager()->sleepTime(), int(FactorySleepMinutes), OpenTimeoutMs);
        // A wireless chip-6 mouse runs its main firmware as the second one.
        QVERIFY(!manager()->curTransparentVersion().isEmpty());
        QVERIFY(!manager()->curDongleVersion().isEmpty());
        QTRY_VERIFY(textOf("mouseFirmwareVersion").contains(manager()->curTransparentVersion()));
        QVERIFY(textOf("receiverFirmwareVersion").contains(manager()->curDongleVersion()));
        QVERIFY(shown("sleepTimePanel")->isVisible());
        QCOMPARE(textOf("sleepTimeValue"), QStringLiteral("20min"));

        QQuickItem* slider = shown("sleepTimeSlider");
        QVERIFY(slider && slider->isEnabled());
        window.click(slider, 0.75);
        QTRY_VERIFY(manager()->sleepTime() > int(FactorySleepMinutes));
        QTRY_COMPARE(storedSleepTime(), quint8(manager()->sleepTime()));
        QCOMPARE(textOf("sleepTimeValue"), QString::number(manager()->sleepTime()) + "min");
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // The colour chosen is marked and kept for the model.
    void choosesTheProductColour()
    {
        LogCapture log;
        QQuickItem* white = shown("productColor1");
        QVERIFY(white && white->isVisible());
        window.click(white);
        QCOMPARE(manager()->prodColorType(), 2);
        QVERIFY(white->property("selected").toBool());
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // The advice to keep the sleep time short is for the full-speed sensor
    // modes only: not in the office mode.
    void sleepAdviceFollowsTheSensorMode()
    {
        LogCapture log;
        QVERIFY(window.openPage(PerformanceModule));
        const QPointer<MSPerformanceManager> performance =
            window.page()->pageManager<MSPerformanceManager>(DeviceManager::MSPerformance);
        QVERIFY(performance);
        QTRY_VERIFY_WITH_TIMEOUT(performance->returnRate() >= 0, OpenTimeoutMs);
        QTest::qWait(200);
        // On to the settings through the bar, as a user goes.
        QQuickItem* settings = nullptr;
        int settingsEntry = -1;
        for (int i = 0; QQuickItem* entry = shown(QStringLiteral("module%1").arg(i)); ++i) {
            if (entry->property("module").toInt() == SettingsModule) {
                settings = entry;
                settingsEntry = i;
            }
        }
        QVERIFY(settings);
        window.click(settings);
        // Made in steps, the page shows only once made: its items stand in
        // the scene before their bindings are set.
        QQuickItem* settingsPage = shown(QStringLiteral("modulePage%1").arg(settingsEntry));
        QVERIFY(settingsPage);
        QCOMPARE(settingsPage->property("status").toInt(), int(QQmlIncubator::Loading));
        QVERIFY(!settingsPage->isVisible());
        QTRY_VERIFY(settingsPage->isVisible());
        QTRY_COMPARE(window.page()->pageIndex(), SettingsModule);
        QVERIFY(performance);
        const auto advised = [this] { return shown("sleepAdvice") && shown("sleepAdvice")->isVisible(); };
        QTRY_VERIFY(window.visible("sleepTimePanel"));
        // The page follows at once, before a read of the mouse could answer.
        performance->setModeID(0);
        QVERIFY(!advised());
        performance->setModeID(4);
        QVERIFY(advised());
        performance->setModeID(1);
        QVERIFY(!advised());
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // Confirmed, the reset takes the window home; the window names the
    // configuration the mouse is in, and the settings page opened again
    // shows the sleep time held there.
    void aFactoryResetEndsWhereTheMouseIs()
    {
        LogCapture log;
        QVERIFY(window.openPage(SettingsModule));
        QTRY_VERIFY_WITH_TIMEOUT(!textOf("sleepTimeValue").isEmpty(), OpenTimeoutMs);
        QVERIFY(window.settle());
        const QString fault = window.confirmFactoryReset();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        QVERIFY(window.enterFromHome());
        QVERIFY(window.enterModule(SettingsModule));
        QTRY_COMPARE_WITH_TIMEOUT(textOf("sleepTimeValue"), QString::number(storedSleepTime()) + "min", OpenTimeoutMs);
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_MsSettingPage)
#include "tst_mssettingpage.moc"
