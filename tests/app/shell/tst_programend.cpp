#include "EngineUnderTest.h"
#include "FakeDevice.h"
#include "GuiExchangeCheck.h"
#include "OpenedKeyboard.h"
#include "ScriptedDialogs.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "dataengine/TaskInitializer.h"
#include "keyboard/KeyBoard.h"
#include "shell/BuildConstants.h"
#include "profiles/MsConfigManager.h"
#include "shell/ConfigEngine.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/PointerCenter.h"
#include "shell/ProgramEnd.h"
#include "shell/PromptManager.h"
#include "shell/SettingsKeys.h"

#include <QJsonObject>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QWindow>

#include <memory>

// The program's end as the user asks for it: a profile write in progress
// keeps the window up and ends whole before the program quits; asked again,
// the user may stop it, and what it left is told at the next start.
class TestProgramEnd : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> m_env;
    std::unique_ptr<ConfigEngine> m_config;
    PromptManager m_prompts;
    QWindow m_window;
    int m_quits = 0;

    std::unique_ptr<ProgramEnd> endOf(ReadDataHandler& engine)
    {
        return std::make_unique<ProgramEnd>(&m_window, &engine, m_config.get(), &m_prompts, [this] { ++m_quits; });
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestAppEnvironment>();
        m_config = std::make_unique<ConfigEngine>();
        m_config->setAppInfo(appInfoConstants());
        m_quits = 0;
        m_window.hide();
    }

    void cleanup()
    {
        m_config.reset();
        m_env.reset();
    }

    void closingWithoutAWriteQuitsAtOnce()
    {
        EngineUnderTest fixture;
        const auto end = endOf(fixture.engine);
        end->ask();
        QCOMPARE(m_quits, 1);
        QVERIFY(!end->waiting());
    }

    // A setting waits for the name of the configuration it landed in: the
    // end asks for it and quits once the setting is in its file.
    void aWaitingSettingIsStoredBeforeTheEnd()
    {
        EngineUnderTest fixture;
        FakeDevice device;
        device.enterConfiguration(0, BaseDevice::ConfigEntry::Read);
        auto* translator = new MsConfigManager("M1", 0, nullptr);
        PointerCenter::instance().setConfigManager(translator);
        const auto released = qScopeGuard([] { PointerCenter::instance().setConfigManager(nullptr); });
        QVERIFY(translator->loadConfigForDevice("Office", &device, device.entryCount()));
        device.enterConfiguration(1, BaseDevice::ConfigEntry::Read);
        translator->setDeviceContext("motionSync", {{"motionSync", 1}});
        QSignalSpy asked(translator, &ConfigManager::configurationFileWanted);

        const auto end = endOf(fixture.engine);
        end->ask();
        QCOMPARE(m_quits, 0);
        QCOMPARE(asked.size(), 1);
        translator->knowNames(&device, {{1, "Second"}});
        QCOMPARE(m_quits, 1);
        QCOMPARE(DeviceConfigEngine::instance().getDeviceConfig(m_env->configurationsFolder() + "/M1/Second.json")
                     .object()
                     .value("motionSync"),
                 QJsonValue(1));
        QTest::qWait(2100);
        QCOMPARE(m_quits, 1);
    }

    // Closed from the tray (the window hidden) after the first part: the
    // window comes back and says why it stays; the program quits once the
    // keyboard holds the whole profile.
    void closingDuringAWriteWaitsForTheWholeWrite()
    {
        constexpr int ProfileSleep = 10;
        constexpr int ProfileMode = 7;
        OpenedKeyboard<KeyBoard> opened;
        QVERIFY(opened.open());
        KeyBoard& keyboard = opened.device();
        opened.simDevice().setExchangeMs(4);
        ReadDataHandler engine;
        engine.setDevice(&keyboard);
        engine.start();
        const auto end = endOf(engine);
        const ToastLog toasts(&m_prompts);
        int quitsWhenAsked = -1;
        connect(&engine, &ReadDataHandler::writeProgressChanged, this, [&](int percent, const QString&, int) {
            if (percent < 100 && quitsWhenAsked < 0) {
                end->ask();
                quitsWhenAsked = m_quits;
            }
        });
        QSignalSpy failures(&engine, &ReadDataHandler::writeDataError);
        QSignalSpy ended(&engine, &ReadDataHandler::profileWriteEnded);

        engine.setWriteCloudConfig({{"SleepTime", ProfileSleep}, {"CurLightModel", ProfileMode}});
        QTRY_VERIFY_WITH_TIMEOUT(quitsWhenAsked >= 0, 20000);
        QCOMPARE(quitsWhenAsked, 0);
        QVERIFY(end->waiting());
        QVERIFY(m_window.isVisible());
        QCOMPARE(toasts.shown(), QStringList {"tip: " + ProgramEnd::closingText()});
        QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, 20000);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!engine.writingProfile());
        QVERIFY(failures.isEmpty());
        QVERIFY(!m_config->context(SettingsKeys::CutProfileWrite).isObject());
        QTRY_VERIFY(!engine.busy());
        QVERIFY(engine.releaseDevice(&keyboard));

        const GuiExchangeCheck::TestOwnExchanges own;
        QCOMPARE(keyboard.getSleepTime().value("DataMap").toMap().value("SleepTime").toInt(), ProfileSleep);
        QCOMPARE(keyboard.getCurLightModel().value("DataMap").toMap().value("ModelID").toInt(), ProfileMode);
    }

    // A second close asks; declined, the write goes on; confirmed, it stops
    // after its part in progress, the program quits, and the cut is kept.
    void secondCloseAsksAndStoppingCutsTheWrite()
    {
        EngineUnderTest fixture(QVariantMap {{"ChipType", 7}}, "Fake Keyboard");
        TaskInitializer& runner = fixture.engine.taskRunner();
        QSemaphore writing;
        QSemaphore proceed;
        runner.addWriteTask(0, "first", [] { return true; }, [] { return true; },
                            [&] {
                                writing.release();
                                proceed.acquire();
                                return true;
                            });
        for (const char* part : {"second", "third", "fourth"})
            runner.addWriteTask(0, part, [] { return true; }, [] { return true; }, [] { return true; });
        fixture.engine.setWriteCloudConfig({{"sleepTime", QVariantMap()}});
        QVERIFY(writing.tryAcquire(1, 5000));
        const auto end = endOf(fixture.engine);
        ScriptedDialogs dialogs;

        end->ask();
        dialogs.answer(QString());
        end->ask();
        QCOMPARE(dialogs.asked().size(), 1);
        QVERIFY2(dialogs.asked().at(0).text.contains("The device will hold part of the profile."),
                 qPrintable(dialogs.asked().at(0).text));
        QVERIFY(end->waiting());
        dialogs.answer(QStringLiteral("stop"));
        end->ask();
        proceed.release();
        QTRY_COMPARE(m_quits, 1);
        QCOMPARE(dialogs.asked().size(), 2);
        QCOMPARE(m_config->context(SettingsKeys::CutProfileWrite).toObject(),
                 (QJsonObject {{"device", "Fake Keyboard"}, {"written", 1}, {"total", 4}}));
    }

    // A write that ends short on its own while the end waits (a part the
    // device refused, its own switch) ends the program too: what it left on
    // the device, and what the user was told of it, is told at the next
    // start.
    void aWriteEndingShortWhileTheEndWaitsIsToldAtTheNextStart_data()
    {
        QTest::addColumn<bool>("deviceSwitches");
        QTest::addColumn<QString>("told");
        QTest::newRow("a part refused")
            << false
            << QStringLiteral("Write failed: 1 of 3 parts written; the device holds part of the profile; write it "
                              "again when it is back.");
        QTest::newRow("the device switches")
            << true
            << QStringLiteral("The device switched to another configuration while the profile was written; that "
                              "configuration got none of it: 2 of 3 parts written; the device holds part of the "
                              "profile; write the profile again.");
    }
    void aWriteEndingShortWhileTheEndWaitsIsToldAtTheNextStart()
    {
        QFETCH(bool, deviceSwitches);
        QFETCH(QString, told);
        EngineUnderTest fixture(QVariantMap {{"ChipType", 7}}, "Fake Keyboard");
        TaskInitializer& runner = fixture.engine.taskRunner();
        QSemaphore writing;
        QSemaphore proceed;
        runner.addWriteTask(
            0, "first", [] { return true; }, [] { return true; },
            [&] {
                writing.release();
                proceed.acquire();
                return true;
            });
        runner.addWriteTask(
            0, "second", [] { return true; }, [] { return true; },
            [&] {
                if (deviceSwitches)
                    fixture.engine.runForDevice(
                        &fixture.device, [] {}, RequestEffect::deviceSwitched());
                return deviceSwitches;
            });
        runner.addWriteTask(
            0, "third", [] { return true; }, [] { return true; }, [] { return true; });
        fixture.engine.setWriteCloudConfig({{"sleepTime", QVariantMap()}});
        QVERIFY(writing.tryAcquire(1, 5000));
        const auto end = endOf(fixture.engine);
        end->ask();
        QVERIFY(end->waiting());
        proceed.release();
        QTRY_COMPARE(m_quits, 1);

        m_config = std::make_unique<ConfigEngine>();
        m_config->setAppInfo(appInfoConstants());
        ScriptedDialogs dialogs;
        ProgramEnd::tellRecordedCut(*m_config);
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked().at(0).text,
                 QStringLiteral("The last profile write to Fake Keyboard ended short as the program closed. ") + told);
    }

    // A write still queued behind a pause (a pairing) is dropped when the
    // user stops it: the program ends, and nothing was cut.
    void stoppingAWriteThatNeverStartedEnds()
    {
        EngineUnderTest fixture;
        fixture.engine.setStopTask(true);
        fixture.engine.setWriteCloudConfig({{"sleepTime", QVariantMap()}});
        const auto end = endOf(fixture.engine);
        ScriptedDialogs dialogs;
        end->ask();
        QVERIFY(end->waiting());
        dialogs.answer(QStringLiteral("stop"));
        end->ask();
        QTRY_COMPARE(m_quits, 1);
        QVERIFY(!m_config->context(SettingsKeys::CutProfileWrite).isObject());
    }

    // The next start tells the cut once, and forgets it.
    void nextStartTellsTheCutOnce()
    {
        ProgramEnd::recordCut(*m_config, {QStringLiteral("Korrin K104"), 3, 8});
        m_config = std::make_unique<ConfigEngine>();
        m_config->setAppInfo(appInfoConstants());
        ScriptedDialogs dialogs;
        ProgramEnd::tellRecordedCut(*m_config);
        ProgramEnd::tellRecordedCut(*m_config);
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked().at(0).text,
                 QStringLiteral("The last profile write was cut when the program ended: 3 of 8 parts written to "
                                "Korrin K104; the device holds part of the profile; write it again."));
        QVERIFY(!m_config->context(SettingsKeys::CutProfileWrite).isObject());
    }
};

TAVIX_TEST_MAIN(TestProgramEnd)
#include "tst_programend.moc"
