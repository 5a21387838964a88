#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "FakeDevice.h"
#include "GuiExchangeCheck.h"
#include "RequestsAnswered.h"
#include "core/ModelData.h"
#include "mouse/MSSettingManager.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/ConfigManager.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {

const QString Name = QStringLiteral("Oskel X1");

// What the data engine answers for a wireless mouse.
QVariantMap settingsRead()
{
    return {{"CurFWVersion", "V1.2"},
            {"CurTransparentVersion", "V0.8"},
            {"CurChipID", "5"},
            {"CurDongleVersion", "V2.1"},
            {"CurDongleTransVersion", "V0.9"},
            {"curDongleChipID", "54"},
            {"SleepTime", 30},
            {"SwitchState", 1}};
}

} // namespace

// The settings page's controller over a scripted mouse: what it shows of a
// read, what it writes, stores and reports.
class tst_MSSettingManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<ConfigEngine> config;
    std::unique_ptr<MQuickView> view;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<PromptManager> prompt;
    std::unique_ptr<ToastLog> toasts;
    std::unique_ptr<MSSettingManager> manager;

    void open(int chip = 6, const QString& connect = QStringLiteral("wireless"), const QString& name = Name,
              const QVariantMap& info = {}, const QString& series = QStringLiteral("Game"))
    {
        manager.reset();
        device = std::make_unique<FakeDevice>(name, connect);
        device->setInfo({{"ChipType", chip}, {"DeviceName", name}, {"DeviceRealName", name}});
        device->setInfo(info);
        PointerCenter::instance().initConfigManager(1, name, chip, nullptr);
        QVERIFY(PointerCenter::instance().getConfigManager()->loadConfigForDevice("Default"));
        manager = std::make_unique<MSSettingManager>(view.get(), nullptr, device.get(), prompt.get(), nullptr, series);
    }

    static QVariant stored(const QString& key)
    {
        return PointerCenter::instance().getConfigManager()->configuration().value(key).toVariant();
    }

    QString deviceFolder(const QString& name = Name) const { return env->configurationsFolder() + "/" + name; }

private slots:
    void init()
    {
        env = std::make_unique<TestAppEnvironment>();
        env->writeConfig("{}");
        config = std::make_unique<ConfigEngine>();
        config->setAppInfo(appInfoConstants());
        view = std::make_unique<MQuickView>(0, 0);
        view->setConfig(config.get());
        prompt = std::make_unique<PromptManager>();
        toasts = std::make_unique<ToastLog>(prompt.get());
    }

    void cleanup()
    {
        manager.reset();
        device.reset();
        PointerCenter::instance().initConfigManager(-1, QString(), 0, nullptr);
        view.reset();
        config.reset();
        env.reset();
    }

    // Which of the two firmware versions a mouse shows where.
    void versionsByConnectionAndChip_data()
    {
        QTest::addColumn<QString>("connect");
        QTest::addColumn<int>("chip");
        QTest::addColumn<int>("oldType");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("second");

        QTest::newRow("wired, formerly a station") << "wired" << 6 << 5 << ""
                                                   << "V0.8";
        QTest::newRow("wired, chip 6") << "wired" << 6 << 0 << "V1.2"
                                       << "V0.8";
        QTest::newRow("Bluetooth, chip 11") << "ble" << 11 << 0 << "V1.2"
                                            << "V0.8";
        QTest::newRow("wired, other chip") << "wired" << 0 << 0 << "V1.2"
                                           << "";
        QTest::newRow("wireless, chip 11") << "wireless" << 11 << 0 << ""
                                           << "V0.8";
        QTest::newRow("wireless, other chip") << "wireless" << 9 << 5 << "V1.2"
                                              << "";
    }

    void versionsByConnectionAndChip()
    {
        QFETCH(QString, connect);
        QFETCH(int, chip);
        QFETCH(int, oldType);
        open(chip, connect, Name, {{"OldDeviceType", oldType}});
        manager->onMsSetInfo(settingsRead());
        QTEST(manager->curFWVersion(), "main");
        QTEST(manager->curTransparentVersion(), "second");
        QCOMPARE(manager->curDongleVersion(), QStringLiteral("V2.1"));
    }

    // Until the page's read is answered its versions are not known to be
    // missing: the panels say so only after an answer, even an empty one.
    void versionsReadOnceAnswered()
    {
        open();
        manager->loadInfo(0);
        QVERIFY(!manager->versionsRead());
        manager->onMsSetInfo({});
        QVERIFY(manager->versionsRead());
        QVERIFY(manager->curFWVersion().isEmpty());
        manager->loadInfo(0);
        QVERIFY(!manager->versionsRead());
    }

    // The receiver's firmware folder, from the chip and, for the Nordic
    // receivers, the chip id the receiver reports.
    void receiverFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("chip");
        QTest::addColumn<QVariant>("chipId");
        QTest::addColumn<QString>("folder");

        const QVariant unread;
        QTest::newRow("chip 0") << "Astrel A1" << 0 << unread << "Dongle_Realtek_mouse";
        QTest::newRow("chip 2") << "Pellix T2" << 2 << unread << "Dongle_Telink";
        QTest::newRow("chip 4") << "Nimbra NL1" << 4 << unread << "Dongle_NearLink";
        QTest::newRow("chip 7 AI") << "Pellix AI1" << 7 << unread << "Dongle_Telink_MSAI";
        QTest::newRow("chip 8") << "Vantri V8" << 8 << unread << "Dongle_NordicL5";
        QTest::newRow("chip 9") << "Rivel R1" << 9 << unread << "Dongle_Nordic52";
        QTest::newRow("chip 9 game model")
            << ModelData::nordic52GameModels().first() << 9 << unread << "Dongle_Nordic52_Game";
        QTest::newRow("chip 10") << "Nimbra NL2" << 10 << unread << "Dongle_NearLink21E";
        QTest::newRow("other chip") << "Pellix T1" << 13 << unread << "";
        QTest::newRow("chip 6 before a read") << Name << 6 << unread << "Dongle_NordicL15";
        QTest::newRow("chip 11 before a read") << Name << 11 << unread << "";
        QTest::newRow("id 120") << Name << 6 << QVariant("120") << "Dongle_NordicH20";
        QTest::newRow("id 20") << Name << 3 << QVariant("20") << "Dongle_NordicLM20";
        QTest::newRow("no id") << Name << 17 << QVariant("") << "Dongle_NordicL";
        QTest::newRow("id 0 keeps the folder") << Name << 6 << QVariant("0") << "Dongle_NordicL15";
        QTest::newRow("chip 11, id 54") << Name << 11 << QVariant("54") << "Dongle_NordicL54";
        QTest::newRow("id not a number") << Name << 6 << QVariant("1/../x") << "Dongle_NordicL15";
        QTest::newRow("internet-bar series")
            << "Ludex X1" << 6 << QVariant("0") << ModelData::internetBarReceiverFolder();
    }

    void receiverFolder()
    {
        QFETCH(QString, name);
        QFETCH(int, chip);
        QFETCH(QVariant, chipId);
        open(chip, "wireless", name);
        if (chipId.isValid())
            manager->onMsSetInfo({{"curDongleChipID", chipId}});
        QTEST(manager->dongleName(), "folder");
    }

    // The versions the device page hands over before a forced upgrade, and
    // a read of failed settings, leave the shown settings.
    void settingsStayWithoutAnAnswer()
    {
        open();
        QSignalSpy sleepChanges(manager.get(), &MSSettingManager::sleepTimeChanged);
        manager->onMsSetInfo(settingsRead());
        QCOMPARE(manager->sleepTime(), 30);
        QCOMPARE(manager->lowBatteryWarn(), 1);
        QCOMPARE(manager->curDongleTransVersion(), QStringLiteral("V0.9"));

        manager->onMsSetInfo({{"CurFWVersion", "V1.3"}, {"CurTransparentVersion", "V0.9"}});
        QCOMPARE(manager->curTransparentVersion(), QStringLiteral("V0.9"));
        QCOMPARE(manager->curDongleVersion(), QString());
        QCOMPARE(manager->sleepTime(), 30);
        QCOMPARE(manager->lowBatteryWarn(), 1);
        QCOMPARE(sleepChanges.count(), 1);
    }

    // Once the window names a configuration the mouse entered after the
    // settings held were read, they show no more until its own are read; an
    // answer without settings leaves them hidden. A name that did not move
    // the mouse (a rename) leaves them shown.
    void settingsOfTheConfigurationLeftHide()
    {
        open();
        manager->onMsSetInfo(settingsRead());
        manager->configurationShown();
        QVERIFY(manager->showsValues());
        device->setAnswer(QStringLiteral("setCurConfig"), true);
        {
            const GuiExchangeCheck::TestOwnExchanges own;
            QVERIFY(device->setCurConfig(1));
        }
        QSignalSpy shows(manager.get(), &MSSettingManager::showsValuesChanged);
        manager->configurationShown();
        QVERIFY(!manager->showsValues());
        manager->onMsSetInfo({{"CurFWVersion", "V1.3"}});
        QVERIFY(!manager->showsValues());
        manager->onMsSetInfo(settingsRead());
        QVERIFY(manager->showsValues());
        QCOMPARE(shows.count(), 2);
    }

    // A write shows at once; the mouse took it, it is stored; refused, it
    // is reported and the value before it shows again.
    void writes_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("toasts");

        QTest::newRow("sleep time") << "setSleepTime" << true << "sleepTime" << QStringList();
        QTest::newRow("sleep time refused")
            << "setSleepTime" << false << "sleepTime" << QStringList {"error: Fail to set wireless sleep time"};
        QTest::newRow("low battery") << "setLowPowerSwitch" << true << "switchState" << QStringList();
        QTest::newRow("low battery refused") << "setLowPowerSwitch" << false << "switchState"
                                             << QStringList {"error: Failed to set the low battery warning"};
    }

    void writes()
    {
        QFETCH(QString, operation);
        QFETCH(bool, accepted);
        QFETCH(QString, key);
        open();
        manager->onMsSetInfo(settingsRead());
        device->setAnswer(operation, accepted);

        const bool sleep = operation == "setSleepTime";
        const auto shown = [&] { return sleep ? manager->sleepTime() : manager->lowBatteryWarn(); };
        const int value = sleep ? 45 : 0;
        QVERIFY(sleep ? manager->writeSleepTime(value) : manager->writeLowBatteryWarn(value));
        QCOMPARE(shown(), value);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(device->callsOf(operation).value(0).arguments, QVariantList {value});
        const int before = sleep ? 30 : 1;
        QCOMPARE(shown(), accepted ? value : before);
        QCOMPARE(stored(key), accepted ? QVariant(value) : QVariant());
        QTEST(toasts->shown(), "toasts");
        if (!accepted)
            QCOMPARE(prompt->findChild<QTimer*>()->interval(), 3000);
    }

    // Quick moves of the slider reach the mouse in order and the last one
    // shows: a refusal before it does not show through, one of it puts back
    // what the mouse took last.
    void quickChanges_data()
    {
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QVariant>("stored");

        QTest::newRow("both taken") << QVariantList {true, true} << 60 << QVariant(60);
        QTest::newRow("first refused") << QVariantList {false, true} << 60 << QVariant(60);
        QTest::newRow("last refused") << QVariantList {true, false} << 45 << QVariant(45);
        QTest::newRow("both refused") << QVariantList {false, false} << 30 << QVariant();
    }

    void quickChanges()
    {
        QFETCH(QVariantList, answers);
        open();
        manager->onMsSetInfo(settingsRead());
        device->queueAnswers("setSleepTime", answers);
        QSignalSpy changes(manager.get(), &MSSettingManager::sleepTimeChanged);
        QVERIFY(manager->writeSleepTime(45));
        QVERIFY(manager->writeSleepTime(60));
        QCOMPARE(manager->sleepTime(), 60);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(device->callsOf("setSleepTime").size(), 2);
        QCOMPARE(device->callsOf("setSleepTime").last().arguments, QVariantList {60});
        QTEST(manager->sleepTime(), "shown");
        QTEST(stored("sleepTime"), "stored");
        // Every value shown went on: none flickered back on the way.
        QCOMPARE(changes.size(), manager->sleepTime() == 60 ? 2 : 3);
    }

    void readSleepTime()
    {
        open();
        QSignalSpy read(manager.get(), &MSSettingManager::sleepTimeRead);
        device->setAnswer("getSleepTime", FakeDevice::success({{"SleepTime", 12}}));
        manager->readSleepTime();
        QTRY_COMPARE(read.size(), 1);
        device->setAnswer("getSleepTime", FakeDevice::failed());
        manager->readSleepTime();
        QTRY_COMPARE(read.size(), 2);
        QCOMPARE(read.at(0).at(0).toInt(), 12);
        QCOMPARE(read.at(1).at(0).toInt(), -1);
        QCOMPARE(manager->sleepTime(), 0);
    }

    // A reset counts only when the mouse confirmed it, on every chip; only
    // then does the internet-bar edition drop the stored configuration.
    void factoryReset_data()
    {
        QTest::addColumn<int>("chip");
        QTest::addColumn<QString>("series");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("folderKept");

        QTest::newRow("confirmed") << 6 << "Game" << true << "success: Factory reset successful" << true;
        QTest::newRow("refused") << 6 << "Game" << false << "error: Factory reset failed" << true;
        QTest::newRow("refused, chip 10") << 10 << "Cybercafe" << false << "error: Factory reset failed" << true;
        QTest::newRow("confirmed, internet bar")
            << 6 << "Cybercafe" << true << "success: Factory reset successful" << false;
    }

    void factoryReset()
    {
        QFETCH(int, chip);
        QFETCH(QString, series);
        QFETCH(bool, confirmed);
        open(chip, "wireless", Name, {}, series);
        QVERIFY(QDir(deviceFolder()).exists());
        device->setAnswer("resDefaultSet", confirmed);

        QSignalSpy finished(manager.get(), &MSSettingManager::factoryResetFinished);
        QVERIFY(manager->resetToDeviceDefaults());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), confirmed);
        QCOMPARE(device->callCount("resDefaultSet"), 1);
        QFETCH(QString, toast);
        QCOMPARE(toasts->shown(), QStringList {toast});
        QTEST(QDir(deviceFolder()).exists(), "folderKept");
    }

    // Without a mouse nothing is read or written, and nothing is reported.
    void withoutDevice()
    {
        manager = std::make_unique<MSSettingManager>(view.get(), nullptr, nullptr, prompt.get(), nullptr);
        QCOMPARE(manager->deviceName(), QString());
        QCOMPARE(manager->dongleName(), QString());
        QVERIFY(!manager->isWired() && !manager->noVisibleYZ() && !manager->permission());
        QCOMPARE(manager->productColorModel()->rowCount(), 0);
        QVERIFY(!manager->writeSleepTime(30));
        QVERIFY(!manager->writeLowBatteryWarn(1));
        QVERIFY(!manager->resetToDeviceDefaults());
        QSignalSpy read(manager.get(), &MSSettingManager::sleepTimeRead);
        manager->readSleepTime();
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.at(0).at(0).toInt(), -1);
        QCOMPARE(manager->sleepTime(), 0);
        QVERIFY(toasts->isEmpty());
    }

    // The colours come from the model's profile; until one is chosen the
    // first, which the pictures show, is marked. The one chosen is stored
    // under the shown name and comes back with the next page load.
    void productColour()
    {
        open();
        ProductColorModel* colours = manager->productColorModel();
        QCOMPARE(colours->rowCount(), 3);
        QCOMPARE(colours->getProductColorInfoList().at(1).colorName, QStringLiteral("White"));
        QSignalSpy requests(manager.get(), &MSSettingManager::emitGetMsSetInfoList);
        manager->loadInfo(0);
        QCOMPARE(manager->prodColorType(), 1);
        QCOMPARE(requests.count(), 1);

        manager->writeProdColorType(2);
        QCOMPARE(manager->prodColorType(), 2);
        QCOMPARE(QJsonDocument::fromJson(env->readConfig()).object().value("Oskel X1_prodColorType"), QJsonValue(2));

        open();
        QCOMPARE(manager->prodColorType(), 0);
        manager->loadInfo(0);
        QCOMPARE(manager->prodColorType(), 2);
    }

    // Which panels and buttons the page offers, by model, chip, edition and
    // the signed-in user.
    void visibility_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("chip");
        QTest::addColumn<QString>("connect");
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("userLevel"); // 0: nobody signed in
        QTest::addColumn<bool>("sleepPanel");
        QTest::addColumn<bool>("permission");
        QTest::addColumn<bool>("reset");

        QTest::newRow("game mouse") << Name << 6 << "wireless"
                                    << "Game" << 0 << true << false << true;
        QTest::newRow("office series") << "Lumo Office M1" << 17 << "wireless"
                                       << "Game" << 0 << false << false << true;
        QTest::newRow("chip 9, wireless") << "Rivel R1" << 9 << "wireless"
                                          << "Game" << 0 << false << false << false;
        QTest::newRow("chip 7, wired") << "Pellix P1" << 7 << "wired"
                                       << "Game" << 0 << true << false << true;
        QTest::newRow("office model over its receiver") << ModelData::wirelessResetOfficeModel() << 7 << "wireless"
                                                        << "Game" << 0 << true << false << true;
        QTest::newRow("Bluetooth") << Name << 6 << "ble"
                                   << "Game" << 0 << true << false << false;
        QTest::newRow("internet bar, its own mouse") << "Ludex G1" << 9 << "wireless"
                                                     << "Cybercafe" << 0 << false << false << false;
        QTest::newRow("internet bar, other mouse") << Name << 6 << "ble"
                                                   << "Cybercafe" << 0 << true << false << true;
        QTest::newRow("internet bar, administrator") << "Ludex G1" << 9 << "wired"
                                                     << "Cybercafe" << 1 << false << true << true;
        QTest::newRow("internet bar, default user") << "Ludex G1" << 9 << "wired"
                                                    << "Cybercafe" << 3 << false << false << false;
        QTest::newRow("administrator elsewhere") << Name << 6 << "wired"
                                                 << "Game" << 1 << true << false << true;
    }

    void visibility()
    {
        QFETCH(QString, name);
        QFETCH(int, chip);
        QFETCH(QString, connect);
        QFETCH(QString, series);
        QFETCH(int, userLevel);
        view->setLoginSuccess(userLevel != 0);
        if (userLevel != 0)
            view->setPermission(userLevel);
        open(chip, connect, name, {}, series);
        QTEST(manager->noVisibleYZ(), "sleepPanel");
        QTEST(manager->permission(), "permission");
        QTEST(manager->offersFactoryReset(series, chip, name), "reset");
    }
};

TAVIX_TEST_MAIN(tst_MSSettingManager)
#include "tst_mssettingmanager.moc"
