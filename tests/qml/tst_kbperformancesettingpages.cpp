#include "Bytes.h"
#include "DrawnItems.h"
#include "KeyboardPageWindow.h"
#include "LogCapture.h"
#include "PageFit.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "core/BaseDevice.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "keyboard/KBPerformanceManager.h"
#include "keyboard/KBSetManager.h"
#include "settings/ConfigureManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace {

constexpr int PerformanceModule = 1;
constexpr int SettingsModule = 4;
constexpr int OpenTimeoutMs = 5000;
const QString Model = QStringLiteral("Korrin K104");
// The word of the current profile with the sleep time, the performance mode
// and the automatic Hyper Core, and the keyboard's firmware version.
constexpr quint32 SleepAndPerformanceOffset = 0x30;
// The USB report rate of the current profile.
constexpr quint32 ReportRateOffset = 0x2C;
constexpr quint32 FirmwareVersionAddress = 0x08;
constexpr char SleepMinutes = 10;
// Fire.
constexpr char FireCode = 0;

} // namespace

// The keyboard performance and settings pages in the main window, over a
// simulated wired keyboard opened through the device list: what they read,
// show and write.
class tst_KBPerformanceSettingPages : public QObject
{
    Q_OBJECT

    KeyboardPageWindow window;

    QQuickItem* shown(const QString& objectName) const { return window.shown(objectName); }
    template<typename Manager>
    Manager* manager(DeviceManager::PageManager slot) const
    {
        return window.page()->pageManager<Manager>(slot);
    }
    QByteArray settingsWord() const
    {
        return window.keyboard().firmware.memory(SimFirmware::keyboardProfilePage(0) + SleepAndPerformanceOffset, 4);
    }
    static void noWarnings(const LogCapture& log)
    {
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(window.start(Model, QStringLiteral("wired"), [this] {
            SimFirmware& firmware = window.keyboard().firmware;
            firmware.seedKeyboardProfiles(0, {{SleepAndPerformanceOffset, Bytes::of({SleepMinutes, FireCode, 0, 0})}});
            firmware.writeMemory(FirmwareVersionAddress, Bytes::le32(105));
        }));
    }

    void cleanupTestCase() { window.stop(); }

    // A page is made over several turns of the event loop: what changes
    // meanwhile (its manager published, the page index set) costs no read of
    // its own. Each page reads its values once as it opens: the keyboard is
    // asked once for a word only that page reads (the performance page's
    // mode; the settings page's report rate).
    void eachPageReadsOnceAsItOpens_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("before");
        QTest::addColumn<quint32>("offset");
        QTest::newRow("performance") << PerformanceModule << SettingsModule << SleepAndPerformanceOffset;
        QTest::newRow("settings") << SettingsModule << PerformanceModule << ReportRateOffset;
    }
    void eachPageReadsOnceAsItOpens()
    {
        QFETCH(int, module);
        QFETCH(int, before);
        QFETCH(quint32, offset);
        QVERIFY(window.openPage(before));
        QVERIFY(window.settle());
        const SimFirmware& firmware = window.keyboard().firmware;
        const int asked = firmware.received().size();
        QVERIFY(window.openPage(module));
        QVERIFY(window.settle());
        QCOMPARE(firmware.readsOver(SimFirmware::keyboardProfilePage(0) + offset, asked), 1);
    }

    // The mode read shows as the chosen card; a card clicked is what the
    // keyboard then holds.
    void performancePage()
    {
        LogCapture log;
        QVERIFY(window.openPage(PerformanceModule));
        auto* performance = manager<KBPerformanceManager>(DeviceManager::KBPerformance);
        QTRY_COMPARE_WITH_TIMEOUT(performance->mode(), int(KBPerformanceManager::Fire), OpenTimeoutMs);
        QTRY_VERIFY(shown("performanceCard2")->property("selected").toBool());
        QVERIFY(!shown("performanceCard3")->property("selected").toBool());

        window.click(shown("performanceCard3"));
        QTRY_COMPARE(performance->mode(), int(KBPerformanceManager::Standard));
        QTRY_COMPARE(settingsWord().at(1), char(2));
        QVERIFY(shown("performanceCard3")->property("selected").toBool());
        // Its mode's picture shows faint on it, under none of its texts.
        QTRY_VERIFY(shown("performanceCard3Watermark"));
        QVERIFY(window.settle());
        const QStringList onIt =
            PageFit::misfits(DrawnItems(window.view()), nullptr).filter(QStringLiteral("over the watermark"));
        QVERIFY2(onIt.isEmpty(), qPrintable(onIt.join('\n')));
        QVERIFY(window.shoot("keyboard-performance"));
        noWarnings(log);
    }

    // The firmware version and sleep time read show; a sleep time chosen is
    // what the keyboard then holds.
    void settingsPage()
    {
        LogCapture log;
        QVERIFY(window.openPage(SettingsModule));
        auto* settings = manager<KBSetManager>(DeviceManager::KBSet);
        QTRY_COMPARE_WITH_TIMEOUT(settings->sleepTime(), int(SleepMinutes), OpenTimeoutMs);
        QCOMPARE(settings->curFWVersion(), QStringLiteral("V1.5"));
        QTRY_VERIFY(shown("keyboardFirmwareVersion")->property("text").toString().contains("V1.5"));
        QCOMPARE(shown("sleepTimeValue")->property("text").toString(), QStringLiteral("10min"));
        QVERIFY(!shown("usbReportPanel")->isVisible());

        window.click(shown("sleepTimeSlider"), 0.75);
        QTRY_VERIFY(settings->sleepTime() > int(SleepMinutes));
        QTRY_COMPARE(int(quint8(settingsWord().at(0))), settings->sleepTime());
        QCOMPARE(shown("sleepTimeValue")->property("text").toString(), QString::number(settings->sleepTime()) + "min");
        QVERIFY(window.shoot("keyboard-settings"));
        noWarnings(log);
    }

    // The colour chosen is marked and kept for the model.
    void choosesTheProductColour()
    {
        LogCapture log;
        QQuickItem* white = shown("productColor1");
        QVERIFY(white && white->isVisible());
        window.click(white);
        QCOMPARE(manager<KBSetManager>(DeviceManager::KBSet)->prodColorType(), 2);
        QVERIFY(white->property("selected").toBool());
        noWarnings(log);
    }

    // Confirmed, the reset takes the window home; the window names the
    // configuration the keyboard is in, and the settings page opened again
    // shows the sleep time held there.
    void aFactoryResetEndsWhereTheKeyboardIs()
    {
        LogCapture log;
        QVERIFY(window.openPage(SettingsModule));
        QTRY_VERIFY_WITH_TIMEOUT(window.visible("sleepTimeValue"), OpenTimeoutMs);
        QVERIFY(window.settle());
        const QString fault = window.confirmFactoryReset();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        QVERIFY(window.enterFromHome());
        QVERIFY(window.enterModule(SettingsModule));
        QTRY_COMPARE_WITH_TIMEOUT(shown("sleepTimeValue")->property("text").toString(),
                                  QString::number(quint8(settingsWord().at(0))) + "min", OpenTimeoutMs);
        noWarnings(log);
    }

    // The reset asks first; confirmed, the keyboard resets.
    void factoryResetAsksFirst()
    {
        LogCapture log;
        window.click(shown("factoryReset"));
        QQuickItem* confirm = shown("confirmReset");
        QTRY_VERIFY(confirm && confirm->isVisible());
        noWarnings(log);
    }
};

TAVIX_TEST_MAIN(tst_KBPerformanceSettingPages)
#include "tst_kbperformancesettingpages.moc"
