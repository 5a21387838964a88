#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "FakeDevice.h"
#include "GuiExchangeCheck.h"
#include "dataengine/ReadDataHandler.h"
#include "keyboard/KBSetManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"
#include "shell/models/ProductColorModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QThread>

#include <memory>

namespace {

const QString Name = QStringLiteral("Korrin K104");
// A keyboard whose profile has configuration type 3.
const QString AdminModel = QStringLiteral("Q41");

} // namespace

// The keyboard settings page's controller over a scripted keyboard: what it
// shows of a read, what it writes, stores and reports.
class tst_KBSetManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<ViewHandler> view;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<PromptManager> prompt;
    std::unique_ptr<ToastLog> toasts;
    std::unique_ptr<KBSetManager> manager;

    void open(const QString& connect = QStringLiteral("wired"), const QString& name = Name)
    {
        manager.reset();
        device = std::make_unique<FakeDevice>(name, connect);
        device->setInfo({{"DeviceName", name}});
        PointerCenter::instance().initConfigManager(0, name, 0, nullptr);
        QVERIFY(PointerCenter::instance().getConfigManager()->loadConfigForDevice("Default"));
        manager = std::make_unique<KBSetManager>(view.get(), nullptr, device.get(), prompt.get(), nullptr);
    }

    static QJsonValue stored(const QString& key)
    {
        return PointerCenter::instance().getConfigManager()->configuration().value(key);
    }

    QJsonObject settingsFile() const { return QJsonDocument::fromJson(env->readConfig()).object(); }

private slots:
    void init()
    {
        env = std::make_unique<TestAppEnvironment>();
        env->writeConfig("{}");
        view = std::make_unique<ViewHandler>();
        prompt = std::make_unique<PromptManager>();
        toasts = std::make_unique<ToastLog>(prompt.get());
    }

    void cleanup()
    {
        manager.reset();
        device.reset();
        PointerCenter::instance().initConfigManager(-1, QString(), 0, nullptr);
        view.reset();
        env.reset();
    }

    // The value shows at once; refused, the toast tells it and the page
    // shows again what the keyboard holds.
    void sleepTime()
    {
        open("wireless");
        manager->onKBSetInfo({{"SleepTime", 10}});
        device->setAnswer("setSleepTime", false);
        QVERIFY(manager->writeSleepTime(30));
        QCOMPARE(manager->sleepTime(), 30);
        QTRY_COMPARE(toasts->shown(), QStringList {"error: Fail to set wireless sleep time"});
        QCOMPARE(manager->sleepTime(), 10);
        QVERIFY(stored("sleepTime").isUndefined());

        device->setAnswer("setSleepTime", true);
        QVERIFY(manager->writeSleepTime(30));
        QTRY_COMPARE(stored("sleepTime"), QJsonValue(30));
        QCOMPARE(manager->sleepTime(), 30);
        QVERIFY(device->callsOf("setSleepTime").at(1).thread != QThread::currentThreadId());
    }

    // Two quick edits of one setting: once both are answered the page shows
    // the last value the keyboard took, whichever was refused.
    void quickEditsEndOnWhatTheKeyboardHolds_data()
    {
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("toasts");
        QTest::addColumn<QJsonValue>("kept");
        QTest::newRow("both taken") << QVariantList {true, true} << 50 << 0 << QJsonValue(50);
        QTest::newRow("first refused") << QVariantList {false, true} << 50 << 1 << QJsonValue(50);
        QTest::newRow("second refused") << QVariantList {true, false} << 40 << 1 << QJsonValue(40);
        QTest::newRow("both refused") << QVariantList {false, false} << 30 << 2 << QJsonValue(QJsonValue::Undefined);
    }

    void quickEditsEndOnWhatTheKeyboardHolds()
    {
        QFETCH(QVariantList, answers);
        QFETCH(int, shown);
        QFETCH(int, toasts);
        QFETCH(QJsonValue, kept);
        open("wireless");
        manager->onKBSetInfo({{"SleepTime", 30}});
        device->hold("setSleepTime");
        device->queueAnswers("setSleepTime", answers);
        manager->writeSleepTime(40);
        manager->writeSleepTime(50);
        QCOMPARE(manager->sleepTime(), 50);
        device->release("setSleepTime");
        QTRY_COMPARE(this->toasts->shown().size(), toasts);
        QTRY_COMPARE(stored("sleepTime"), kept);
        QTRY_COMPARE(manager->sleepTime(), shown);
    }

    // A write answered once the keyboard entered another configuration and
    // that one's settings were read puts nothing over them.
    void writeAnsweredAfterTheKeyboardMovedShowsNothing()
    {
        open("wireless");
        manager->onKBSetInfo({{"SleepTime", 20}});
        device->setAnswer("setSleepTime", true);
        device->setAnswer("setCurConfig", true);
        QVERIFY(manager->writeSleepTime(30));
        // Written; its answer waits for this thread.
        QVERIFY(device->waitUntilServed());
        {
            const GuiExchangeCheck::TestOwnExchanges own;
            QVERIFY(device->setCurConfig(1));
        }
        manager->configurationShown();
        manager->onKBSetInfo({{"SleepTime", 45}});
        QVERIFY(device->settle());
        QCOMPARE(device->callCount("setSleepTime"), 1);
        QCOMPARE(manager->sleepTime(), 45);
        QVERIFY(manager->showsValues());
    }

    // The report rate goes to the keyboard for its connection and is stored.
    void reportRate_data()
    {
        QTest::addColumn<QString>("connect");
        QTest::addColumn<int>("connection");
        QTest::newRow("wired") << "wired" << 0;
        QTest::newRow("wireless") << "wireless" << 1;
    }

    void reportRate()
    {
        QFETCH(QString, connect);
        QFETCH(int, connection);
        open(connect);
        device->setAnswer("setReturnRate", true);
        QVERIFY(manager->setUsbRp(2));
        QCOMPARE(manager->usbReport(), 2);
        QTRY_COMPARE(stored("returnRate"), QJsonValue(2));
        QCOMPARE(device->callsOf("setReturnRate").at(0).arguments, (QVariantList {connection, 2}));
    }

    // A write the keyboard refuses puts back the value shown and says so.
    void refusedWritesKeepTheValue_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("write");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("toast");
        QTest::newRow("report rate") << "setReturnRate" << QByteArray("setUsbRp") << QByteArray("usbReport")
                                     << "error: Fail to set USB report rate";
        QTest::newRow("filter level") << "setWaveFilter" << QByteArray("setFilterLvl") << QByteArray("filterLevel")
                                      << "error: Fail to set the key filter level";
        QTest::newRow("measurement mode") << "setEvaluationMode" << QByteArray("setEvlMode")
                                          << QByteArray("evaluationMode")
                                          << "error: Fail to set travel measurement mode";
    }

    void refusedWritesKeepTheValue()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, write);
        QFETCH(QByteArray, property);
        QFETCH(QString, toast);
        open();
        manager->onKBSetInfo({{"UsbReport", 1}});
        const QVariant before = manager->property(property);
        device->setAnswer(operation, false);
        bool asked = false;
        QVERIFY(QMetaObject::invokeMethod(manager.get(), write.constData(), Q_RETURN_ARG(bool, asked), Q_ARG(int, 2)));
        QVERIFY(asked);
        QCOMPARE(manager->property(property), QVariant(2));
        QTRY_COMPARE(toasts->shown().join('\n'), toast);
        QCOMPARE(manager->property(property), before);
        QVERIFY(stored("returnRate").isUndefined());
    }

    // Versions always; the rate and sleep time only when the block has them.
    void settingsBlock()
    {
        open("wireless");
        QCOMPARE(manager->usbReport(), int(KBSetManager::UnknownUsbReport));
        manager->onKBSetInfo({{"CurFWVersion", "V1.2"},
                              {"CurTransparentVersion", "V0.8"},
                              {"CurDongleVersion", "V2.1"},
                              {"CurDongleTransVersion", "V0.9"},
                              {"UsbReport", 3},
                              {"SleepTime", 15}});
        manager->onKBSetInfo({{"CurFWVersion", "V1.3"}, {"CurTransparentVersion", ""}});
        QCOMPARE(manager->curFWVersion(), QStringLiteral("V1.3"));
        QCOMPARE(manager->curTransparentVersion(), QStringLiteral("V0.8"));
        QCOMPARE(manager->curDongleVersion(), QString());
        QCOMPARE(manager->usbReport(), 3);
        QCOMPARE(manager->sleepTime(), 15);
    }

    void factoryReset_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("permission");
        QTest::addColumn<QString>("reset");
        QTest::newRow("configuration type 3, permission 3") << AdminModel << 3 << "restoreAdminSettings";
        QTest::newRow("configuration type 3, permission 1") << AdminModel << 1 << "resDefaultSet";
        QTest::newRow("other keyboard, permission 3") << Name << 3 << "resDefaultSet";
    }

    void factoryReset()
    {
        QFETCH(QString, model);
        QFETCH(int, permission);
        QFETCH(QString, reset);
        open("wired", model);
        view->setPermission(permission);
        // Served by the data engine, as a listed keyboard is: the reset and
        // its second of settling run on the worker.
        ReadDataHandler engine;
        engine.serveDevice(device.get());
        engine.start();
        device->setAnswer(reset, true);
        QSignalSpy finished(manager.get(), &KBSetManager::factoryResetFinished);
        QVERIFY(manager->resetToDeviceDefaults());
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(0).toBool());
        QCOMPARE(toasts->shown(), QStringList {"success: Factory reset successful"});

        device->setAnswer(reset, false);
        QVERIFY(manager->resetToDeviceDefaults());
        QTRY_COMPARE(finished.count(), 2);
        QVERIFY(!finished.at(1).at(0).toBool());
        QCOMPARE(device->callCount(reset), 2);
        QCOMPARE(device->callCount("restoreAdminSettings") + device->callCount("resDefaultSet"), 2);
        QCOMPARE(toasts->shown().last(), QStringLiteral("error: Factory reset failed"));
        for (const FakeDevice::Call& call : device->callsOf(reset))
            QVERIFY(call.thread != QThread::currentThreadId());
        engine.releaseDevice(device.get());
    }

    // The colour is the application's, kept per model in its settings file.
    void productColour()
    {
        open();
        QCOMPARE(manager->productColorModel()->rowCount(), 2);
        manager->writeProdColorType(2);
        QCOMPARE(manager->prodColorType(), 2);
        QCOMPARE(settingsFile().value(Name + "_prodColorType"), QJsonValue(2));
        QCOMPARE(view->getProdColorType(Name), 2);
        manager->setProdColorType(1);
        manager->loadInfo(4);
        QCOMPARE(manager->prodColorType(), 2);
    }
};

TAVIX_TEST_MAIN(tst_KBSetManager)
#include "tst_kbsetmanager.moc"
