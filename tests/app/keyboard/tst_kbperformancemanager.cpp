#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "FakeDevice.h"
#include "keyboard/KBPerformanceManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <QSignalSpy>
#include <QThread>

#include <memory>

namespace {

const QString Name = QStringLiteral("Korrin K104");

QVariantMap modeRead(int modeId, int autoOn)
{
    return FakeDevice::success({{"ModeID", modeId}, {"AutoSupernucleus", autoOn}});
}

} // namespace

// The performance page's controller over a scripted keyboard: the mode and
// the automatic Hyper Core it reads, writes and stores, and the card the
// page then shows as chosen.
class tst_KBPerformanceManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<PromptManager> prompt;
    std::unique_ptr<ToastLog> toasts;
    std::unique_ptr<KBPerformanceManager> manager;

    void open(const QString& connect)
    {
        device = std::make_unique<FakeDevice>(Name, connect);
        device->setInfo({{"DeviceName", Name}});
        for (const char* write : {"setPerformanceMode", "setAutoSupernucleus", "setAutoTopSpeed"})
            device->setAnswer(write, true);
        manager = std::make_unique<KBPerformanceManager>(nullptr, device.get(), prompt.get());
        manager->loadInfo(1);
    }

    static QJsonValue stored(const QString& key)
    {
        return PointerCenter::instance().getConfigManager()->configuration().value(key);
    }

    // The card the page shows as chosen, by its rule.
    int selectedCard() const
    {
        const bool autoOn = manager->autoSupernucleus() && (manager->wired() || manager->charged());
        return autoOn ? KBPerformanceManager::HyperCore : manager->mode();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestAppEnvironment>();
        PointerCenter::instance().initConfigManager(0, Name, 0, nullptr);
        QVERIFY(PointerCenter::instance().getConfigManager()->loadConfigForDevice("Default"));
        prompt = std::make_unique<PromptManager>();
        toasts = std::make_unique<ToastLog>(prompt.get());
    }

    void cleanup()
    {
        manager.reset();
        device.reset();
        PointerCenter::instance().initConfigManager(-1, QString(), 0, nullptr);
        env.reset();
    }

    // Fire, wired, with the automatic Hyper Core on: the mode goes to the
    // keyboard and the file, then the automatic switch goes off so that the
    // chosen card shows.
    void choosingAModeWhileWiredTurnsTheAutomaticSwitchOff()
    {
        open("wired");
        manager->onGetPerformanceMode(modeRead(1, 1));
        QCOMPARE(selectedCard(), int(KBPerformanceManager::HyperCore));
        device->clearCalls();

        manager->setPerformanceMode(KBPerformanceManager::Fire);
        QCOMPARE(manager->mode(), int(KBPerformanceManager::Fire));
        QTRY_COMPARE(stored("autoSupernucleus"), QJsonValue(0));
        QCOMPARE(device->calls(), (QStringList {"setPerformanceMode", "setAutoSupernucleus"}));
        QCOMPARE(device->callsOf("setPerformanceMode").at(0).arguments, QVariantList {0});
        QCOMPARE(device->callsOf("setAutoSupernucleus").at(0).arguments, QVariantList {0});
        QVERIFY(device->callsOf("setPerformanceMode").at(0).thread != QThread::currentThreadId());
        QCOMPARE(stored("performanceMode").toObject(), (QJsonObject {{"modelID", 0}}));
        QCOMPARE(selectedCard(), int(KBPerformanceManager::Fire));
        QVERIFY(toasts->isEmpty());
    }

    // When the keyboard refuses to drop the automatic switch, its toast shows
    // and Hyper Core is chosen again; a refused mode puts back the one the
    // keyboard holds.
    void refusalsKeepWhatIsShown()
    {
        open("wired");
        manager->onGetPerformanceMode(modeRead(1, 1));
        device->setAnswer("setAutoSupernucleus", false);
        manager->setPerformanceMode(KBPerformanceManager::Standard);
        QTRY_COMPARE(toasts->shown(), QStringList {"error: Failed to set 'Auto-on for wired or charging'"});
        QCOMPARE(selectedCard(), int(KBPerformanceManager::HyperCore));
        QVERIFY(stored("autoSupernucleus").isUndefined());

        device->setAnswer("setPerformanceMode", false);
        device->clearCalls();
        manager->setPerformanceMode(KBPerformanceManager::Fire);
        QCOMPARE(manager->mode(), int(KBPerformanceManager::Fire));
        QTRY_COMPARE(toasts->shown().last(), QStringLiteral("error: Failed to set the performance mode"));
        QCOMPARE(device->calls(), QStringList {"setPerformanceMode"});
        QCOMPARE(manager->mode(), int(KBPerformanceManager::Standard));
    }

    // Wireless and not charging, the automatic switch is left alone.
    void aModeWhileWirelessLeavesTheAutomaticSwitch()
    {
        open("wireless");
        manager->onGetPerformanceMode(modeRead(2, 1));
        device->clearCalls();
        manager->setPerformanceMode(KBPerformanceManager::Fire);
        QTRY_VERIFY(!stored("performanceMode").isUndefined());
        QCOMPARE(device->calls(), QStringList {"setPerformanceMode"});
        QVERIFY(manager->autoSupernucleus());
        QCOMPARE(selectedCard(), int(KBPerformanceManager::Fire));
    }

    void modesOutsideTheCardsCallNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0") << 0;
        QTest::newRow("4") << 4;
    }

    void modesOutsideTheCardsCallNothing()
    {
        QFETCH(int, mode);
        open("wired");
        device->clearCalls();
        manager->setPerformanceMode(mode);
        QTest::qWait(20);
        QVERIFY(device->calls().isEmpty());
        QVERIFY(toasts->isEmpty());
    }

    void readModes_data()
    {
        QTest::addColumn<QVariantMap>("read");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("autoOn");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("Hyper Core") << modeRead(1, 0) << 1 << false << QStringList();
        QTest::newRow("Fire") << modeRead(0, 1) << 2 << true << QStringList();
        QTest::newRow("Standard") << modeRead(2, 0) << 3 << false << QStringList();
        QTest::newRow("unknown id keeps the mode") << modeRead(5, 1) << 3 << true << QStringList();
        QTest::newRow("failed read") << FakeDevice::failed() << 3 << false
                                     << QStringList {"error: Failed to get performance mode"};
    }

    void readModes()
    {
        QFETCH(QVariantMap, read);
        open("wireless");
        manager->onGetPerformanceMode(read);
        QTEST(manager->mode(), "mode");
        QTEST(manager->autoSupernucleus(), "autoOn");
        QTEST(toasts->shown(), "shown");
    }

    // The switch's echo of a read value writes nothing; a real change does.
    void theSwitchEchoSendsNothing()
    {
        open("wired");
        QSignalSpy echo(manager.get(), &KBPerformanceManager::autoSupernucleusChanged);
        manager->onGetPerformanceMode(modeRead(1, 1));
        QCOMPARE(echo.count(), 1);
        device->clearCalls();
        manager->writeAutoSupernucleus(1);
        manager->writeAutoSupernucleus(0);
        QVERIFY(!manager->autoSupernucleus());
        QTRY_COMPARE(stored("autoSupernucleus"), QJsonValue(0));
        QCOMPARE(device->calls(), QStringList {"setAutoSupernucleus"});
    }

    void chargingFollowsTheStatusReports_data()
    {
        QTest::addColumn<QVariantMap>("report");
        QTest::addColumn<bool>("charged");
        QTest::newRow("battery") << QVariantMap {{"BatStatus", 1}} << false;
        QTest::newRow("charging") << QVariantMap {{"BatStatus", 2}} << true;
        QTest::newRow("charged") << QVariantMap {{"BatStatus", 3}} << true;
        QTest::newRow("no status") << QVariantMap {{"Battery", 50}} << false;
    }

    void chargingFollowsTheStatusReports()
    {
        QFETCH(QVariantMap, report);
        open("wireless");
        manager->setCharged(true);
        emit device->emitCustomChange(report);
        QTEST(manager->charged(), "charged");
    }

    // The top-speed switch is written but never stored.
    void topSpeedIsNotStored()
    {
        open("wired");
        manager->writeAutoTopSpeed(1);
        QVERIFY(manager->autoTopSpeed());
        QTRY_COMPARE(device->callCount("setAutoTopSpeed"), 1);
        device->setAnswer("setAutoTopSpeed", false);
        manager->writeAutoTopSpeed(0);
        QVERIFY(!manager->autoTopSpeed());
        QTRY_COMPARE(toasts->shown(), QStringList {"error: Failed to set 'Connect the power cable to turn on'"});
        QVERIFY(manager->autoTopSpeed());
        QVERIFY(stored("autoTopSpeed").isUndefined());
    }
};

TAVIX_TEST_MAIN(tst_KBPerformanceManager)
#include "tst_kbperformancemanager.moc"
