#include "TestMain.h"

#include "Bytes.h"
#include "DeviceTakenElsewhere.h"
#include "DeviceTestAccess.h"
#include "OpenedModel.h"
#include "RequestsAnswered.h"
#include "SimFirmware.h"
#include "core/DeviceFactory.h"
#include "core/DeviceInfoManager.h"
#include "core/ModelData.h"
#include "keyboard/KeyBoard.h"
#include "keyboard/KeyboardTiming.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace {

const QString Keyboard = QStringLiteral("Korrin K104");
constexpr quint32 SleepWord = 0x30;
constexpr quint32 KeyLockWord = 0x04;
// The keyboard's own presses, alternating and ending on profile 1.
constexpr int FloodPresses = 31;

QString at(quint32 address)
{
    return QStringLiteral("0x") + QString::number(address, 16);
}

QString page(int profile, quint32 offset)
{
    return at(SimFirmware::keyboardProfilePage(profile) + offset);
}

// Counts the WASD anti-shake set-ups that opening asks for.
class ShakeCounter : public KeyBoard
{
public:
    using KeyBoard::KeyBoard;
    bool changeWASDShake() override
    {
        ++calls;
        return true;
    }
    int calls = 0;
};

} // namespace

// The keyboard class's spine against a simulated keyboard: the current
// profile and its addresses, the profile switch, the firmware version, the
// device lock, and what each model offers and sets up once open.
class TestKeyBoard : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedDevice<KeyBoard>> m_keyboard;
    KeyBoard* m_device = nullptr;

    SimFirmware& firmware() { return m_keyboard->firmware(); }

private slots:
    void initTestCase() { KeyboardTiming::setWaitsForTest(false); }

    void init()
    {
        m_keyboard = std::make_unique<OpenedDevice<KeyBoard>>(Keyboard, QStringLiteral("wired"));
        m_device = &m_keyboard->device;
        QVERIFY(m_keyboard->open());
    }

    void cleanup() { m_keyboard.reset(); }

    // The keyboard is on profile 2, not the map's first: the setting is read
    // there once the profile is known, and the profile is read only once.
    void profileIsReadFirst()
    {
        firmware().seedKeyboardProfiles(1, {{SleepWord, Bytes::of({20, 1, 0, 0})}});
        const QVariantMap expected =
            KeyBoard::getReturnResults("1", "获取休眠信息成功！", QVariantMap {{"SleepTime", 20}});
        QCOMPARE(m_device->getSleepTime(), expected);
        QCOMPARE(m_device->getSleepTime(), expected);
        QCOMPARE(
            firmware().memoryRequests(),
            (QStringList {"read 8 at 0x2c", "read 8 at " + page(1, SleepWord), "read 8 at " + page(1, SleepWord)}));
    }

    void readFailures_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<int>("requests");
        QTest::newRow("profile") << 1 << 1;
        QTest::newRow("setting") << 2 << 2;
    }

    void readFailures()
    {
        QFETCH(int, failing);
        QFETCH(int, requests);
        firmware().seedKeyboardProfiles(1, {{SleepWord, Bytes::of({20, 1, 0, 0})}});
        firmware().failRequest(failing, SimFirmware::StatusError);
        QCOMPARE(m_device->getSleepTime(), KeyBoard::getReturnResults("0", "获取休眠信息失败！", QVariantMap()));
        QCOMPARE(firmware().memoryRequests().size(), requests);
    }

    // Profile 4 is refused: the map has the pages of four profiles only.
    void profilesRefusedUnsent_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("result");
        QTest::newRow("current") << 1 << true;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("4") << 4 << false;
        QTest::newRow("5") << 5 << false;
    }

    void profilesRefusedUnsent()
    {
        QFETCH(int, index);
        QFETCH(bool, result);
        firmware().seedKeyboardProfiles(1, {});
        QCOMPARE(m_device->getCurConfig().value("code").toString(), QString("1"));
        const int before = firmware().received().size();
        QCOMPARE(m_device->setCurConfig(index), result);
        QCOMPARE(firmware().received().size(), before);
        QCOMPARE(m_device->getCurConfigRecord(), 1);
    }

    // The selection record keeps its other bytes, and the settings follow
    // the new profile.
    void profileSwitch()
    {
        const QByteArray locks = Bytes::of({9, 0, 0, 7});
        firmware().seedKeyboardProfiles(0, {{KeyLockWord, locks}});
        QVERIFY(m_device->setCurConfig(2));
        QCOMPARE(m_device->getCurConfigRecord(), 2);
        QVERIFY(m_device->setWinLock(1));
        QCOMPARE(firmware().memoryRequests(),
                 (QStringList {"read 8 at 0x2c", "write 4 at 0x2c: a5 02 00 07", "read 4 at " + page(2, KeyLockWord),
                               "write 4 at " + page(2, KeyLockWord) + ": f6 01 ff f8"}));
        QCOMPARE(firmware().memory(SimFirmware::keyboardProfilePage(0) + KeyLockWord, 4), locks);
    }

    void failedSwitchKeepsTheProfile()
    {
        firmware().seedKeyboardProfiles(0, {});
        QVERIFY(m_device->setCurConfig(0));
        firmware().failRequest(2, SimFirmware::StatusError);
        QVERIFY(!m_device->setCurConfig(3));
        QCOMPARE(m_device->getCurConfigRecord(), 0);
        QCOMPARE(firmware().memory(SimFirmware::KeyboardProfileSelection, 4), Bytes::of({0xA5, 0, 0, 7}));
    }

    // The keyboard's own presses queued while the program's switch waits on
    // it, more than the listening loop reads before the switch is answered:
    // they were sent before it, and the object ends where the keyboard is.
    void pressesQueuedBeforeTheSwitchAreTakenAsBeforeIt()
    {
        firmware().seedKeyboardProfiles(0, {});
        QCOMPARE(m_device->getCurConfig().value("code").toString(), QStringLiteral("1"));
        SimDevice& sim = *m_keyboard->plugged.device;
        const SimFirmware& memory = firmware();
        sim.holdRequestsFrom([&memory](const QByteArray& request) {
            const std::optional<SimFirmware::MemoryRequest> asked = memory.memoryRequestOf(request);
            return asked && asked->write && asked->address == SimFirmware::KeyboardProfileSelection;
        });
        std::thread program([this] { m_device->setDefaultConfig(2); });
        const auto joined = qScopeGuard([&sim, &program] {
            sim.holdRequests(false);
            if (program.joinable())
                program.join();
        });
        QTRY_VERIFY(sim.requestsWaiting() > 0);
        QList<int> presses;
        for (int press = 0; press < FloodPresses; ++press)
            presses << (press % 2 == 0 ? 1 : 0);
        m_keyboard->plugged.pressProfileButtons(presses);
        sim.holdRequests(false);
        program.join();

        // Decoded as the listening loop passes them on.
        QTRY_VERIFY(sim.waitInputTaken(0));
        QTRY_VERIFY(!DeviceTestAccess::reportsWaiting(*m_device));
        QVERIFY(requestsAnswered(*m_device));
        QCOMPARE(firmware().memory(SimFirmware::KeyboardProfileSelection + 1, 1), Bytes::of({2}));
        QCOMPARE(m_device->getCurConfigRecord(), 2);
    }

    // The keyboard's own switch made as the program's is answered, its report
    // read before the program's mark: one read of where the keyboard is
    // settles it, asked once more when it fails.
    void aFailedSettleReadIsAskedOnceMore()
    {
        firmware().seedKeyboardProfiles(0, {});
        QCOMPARE(m_device->getCurConfig().value("code").toString(), QStringLiteral("1"));
        SimModel& plugged = m_keyboard->plugged;
        SimFirmware& memory = firmware();
        bool pressed = false;
        plugged.device->followRequests([&](const QByteArray& request) {
            const std::optional<SimFirmware::MemoryRequest> asked = memory.memoryRequestOf(request);
            if (pressed || !asked || !asked->write || asked->address != SimFirmware::KeyboardProfileSelection)
                return;
            pressed = true;
            plugged.pressProfileButton(1);
            plugged.device->waitInputTaken(5000);
            memory.failNext(SimFirmware::StatusError);
        });
        QVERIFY(m_device->setDefaultConfig(2));
        plugged.device->followRequests({});
        QVERIFY(pressed);

        QTRY_VERIFY(!DeviceTestAccess::reportsWaiting(*m_device));
        QCOMPARE(firmware().memory(SimFirmware::KeyboardProfileSelection + 1, 1), Bytes::of({1}));
        // Where the keyboard is is read on the runner once the report is
        // decoded, the failed read asked again there.
        QTRY_COMPARE(m_device->getCurConfigRecord(), 1);
        QVERIFY(requestsAnswered(*m_device));
    }

    // The keyboard's own switch sent while a read of profile 0's values waits
    // on it, its report still undecoded as the read's answer arrives (another
    // thread took the device as the read let go): the answer is judged after
    // the switch, and the asker hears profile 1's values alone.
    void aReadsAnswerWaitsForTheSwitchSentBeforeIt()
    {
        firmware().seedKeyboardProfiles(0, {{SleepWord, Bytes::of({20, 1, 0, 0})}});
        QCOMPARE(m_device->getCurConfig().value("code").toString(), QStringLiteral("1"));
        const QVariantMap inProfile0 = m_device->getSleepTime();
        SimModel& plugged = m_keyboard->plugged;
        plugged.holdFromReadOf(SimFirmware::keyboardProfilePage(0) + SleepWord);
        QObject asker;
        QList<QVariantMap> answers;
        m_device->askRequest(
            &asker, std::mem_fn(&BaseDevice::getSleepTime), [&answers](const QVariantMap& answer) { answers << answer; },
            RequestEffect::readConfiguration());
        QTRY_VERIFY(plugged.device->requestsWaiting() > 0);
        plugged.pressProfileButton(1);
        QTRY_VERIFY(DeviceTestAccess::reportsWaiting(*m_device));

        plugged.device->holdRequests(false);
        QVERIFY(requestsRunUnanswered(*m_device));
        {
            const DeviceTakenElsewhere taken(*m_device);
            QCoreApplication::processEvents();
            QVERIFY2(answers.isEmpty(), "the answer was taken before the switch sent before it was decoded");
        }

        QTRY_COMPARE(answers.size(), 1);
        QVERIFY(requestsAnswered(*m_device));
        QCOMPARE(m_device->getCurConfigRecord(), 1);
        QCOMPARE(answers.first(), m_device->getSleepTime());
        QVERIFY(answers.first() != inProfile0);
        QCOMPARE(answers.size(), 1);
    }

    // At the real wait: a switch pauses, whether it succeeded or not; the
    // current profile does not.
    void switchPauses()
    {
        KeyboardTiming::setWaitsForTest(true);
        firmware().seedKeyboardProfiles(0, {});
        QElapsedTimer clock;
        clock.start();
        QVERIFY(m_device->setCurConfig(1));
        QVERIFY(clock.restart() >= KeyboardTiming::DefaultProfileSwitchMs);
        QVERIFY(m_device->setCurConfig(1));
        QVERIFY(clock.restart() < KeyboardTiming::DefaultProfileSwitchMs);
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!m_device->setCurConfig(2));
        QVERIFY(clock.elapsed() >= KeyboardTiming::DefaultProfileSwitchMs);
        KeyboardTiming::setWaitsForTest(false);
    }

    void firmwareVersion_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("version");
        QTest::newRow("100") << 100 << "V1.0";
        QTest::newRow("7") << 7 << "V0.7";
        QTest::newRow("105") << 105 << "V1.5";
        QTest::newRow("1205") << 1205 << "V12.5";
    }

    // A global word: no profile read first.
    void firmwareVersion()
    {
        QFETCH(int, number);
        QFETCH(QString, version);
        firmware().writeMemory(0x08, Bytes::le32(quint32(number)));
        QCOMPARE(m_device->getFWVersion(),
                 KeyBoard::getReturnResults("1", "获版本信息成功！", QVariantMap {{"Version", version}}));
        QCOMPARE(firmware().memoryRequests(), QStringList {"read 8 at 0x8"});
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(m_device->getFWVersion(), KeyBoard::getReturnResults("0", "获取版本信息失败！", QVariantMap()));
    }

    // The GUI thread writes settings while the data thread reads them: every
    // read-patch-write stays one read and its write, and nothing reads or
    // writes another exchange's bytes.
    void settersRaceGetters()
    {
        firmware().seedKeyboardProfiles(
            1, {{KeyLockWord, Bytes::of({9, 0, 0, 7})}, {SleepWord, Bytes::of({20, 1, 1, 0})}});
        std::atomic<bool> stop {false};
        std::atomic<int> reads {0};
        std::atomic<int> wrong {0};
        std::thread dataThread([&] {
            do {
                const QVariantMap sleep = m_device->getSleepTime().value("DataMap").toMap();
                const QVariantMap lock = m_device->getWinLock().value("DataMap").toMap();
                wrong += sleep.value("SleepTime") != 20;
                wrong += lock.value("State").toInt() > 1;
                ++reads;
            } while (!stop);
        });

        // The device lock is not fair: a slow build may starve the reader,
        // so the setters stop at a deadline whatever it got through.
        constexpr int Rounds = 40;
        const QDeadlineTimer deadline(5000);
        int failed = 0;
        int last = 0;
        for (int round = 0; round < Rounds || (reads < Rounds && !deadline.hasExpired()); ++round) {
            last = round % 2;
            failed += !m_device->setWinLock(last);
            failed += !m_device->setFullKeyLock(last);
            failed += !m_device->setAutoTopSpeed(last);
        }
        stop = true;
        dataThread.join();

        QCOMPARE(failed, 0);
        QCOMPARE(wrong.load(), 0);
        const QStringList requests = firmware().memoryRequests();
        for (int i = 1; i < requests.size(); ++i) {
            if (requests[i].startsWith("write"))
                QCOMPARE(requests[i - 1], requests[i].section(':', 0, 0).replace("write", "read"));
        }
        const quint32 settings = SimFirmware::keyboardProfilePage(1);
        QCOMPARE(firmware().memory(settings + KeyLockWord, 4), Bytes::of({9, last, last, 7}));
        QCOMPARE(firmware().memory(settings + SleepWord, 4), Bytes::of({20, 1, 1, last}));
    }

    // Capabilities need no device.
    void capabilities_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QVariantMap>("row");

        const QVariantMap common {{"supSleepTime", true},
                                  {"supReturnRate", true},
                                  {"supGlobalRTConfigID", false},
                                  {"supPerformanceMode", true},
                                  {"supCurFwVersion", true},
                                  {"supCurLightModel", true},
                                  {"supTrendLightModeInfo", true},
                                  {"supCustomLight", true},
                                  {"supBackLightSwitch", false},
                                  {"supOtherLightSwitch", false},
                                  {"supCurSideLightModel", false},
                                  {"supChargeLightModelInfo", false},
                                  {"supAtmosphereLightModelInfo", false},
                                  {"supSideLightModeInfo", false},
                                  {"supTriggerInfoList", true},
                                  {"supKey", true},
                                  {"supMacro", true}};
        QVariantMap fixedRate = common;
        fixedRate.insert("supReturnRate", false);
        QVariantMap rapidTrigger = common;
        for (const char* key : {"supSleepTime", "supReturnRate", "supPerformanceMode"})
            rapidTrigger.insert(key, false);
        for (const char* key : {"supGlobalRTConfigID", "supAutoSupernucleus", "supTriggerTravel", "supContRapidTrigger",
                                "supSensitivity", "supDeadZone", "supGlobalRTConfigInfo"})
            rapidTrigger.insert(key, true);

        QTest::newRow("common") << "Korrin K104" << common;
        QTest::newRow("unknown name") << "Nobody N1" << common;
        QTest::newRow("Q41") << "Q41" << fixedRate;
        QTest::newRow("Q21") << "Q21" << fixedRate;
        QTest::newRow("q41") << "q41" << common;
        for (const QString& model : ModelData::fixedRateKeyboards().mid(ModelData::wasdShakeKeyboards().size()))
            QTest::newRow(qPrintable("fixed rate " + model)) << model << fixedRate;
        for (const QString& model : ModelData::rapidTriggerKeyboards())
            QTest::newRow(qPrintable("rapid trigger " + model)) << model << rapidTrigger;
        QTest::newRow("rapid trigger, case") << ModelData::rapidTriggerKeyboards().first().toUpper() << common;
    }

    void capabilities()
    {
        QFETCH(QString, model);
        QFETCH(QVariantMap, row);
        KeyBoard device(model, QStringLiteral("wired"));
        QCOMPARE(device.getSupportParameterInfo(), KeyBoard::getReturnResults("1", "获取设备支持的参数信息成功!", row));
    }

    // The model lists name keyboards that get this class, no chip variant
    // with capabilities of its own.
    void listedModelsAreKeyBoards()
    {
        QCOMPARE(ModelData::wasdShakeKeyboards(), (QStringList {"Q41", "Q21"}));
        QCOMPARE(ModelData::fixedRateKeyboards().size(), 5);
        QCOMPARE(ModelData::rapidTriggerKeyboards().size(), 3);
        const DeviceCatalogue catalogue = DeviceInfoManager::getDevices(0);
        for (const QString& model : ModelData::fixedRateKeyboards() + ModelData::rapidTriggerKeyboards()) {
            QVERIFY2(catalogue.count(model), qPrintable(model));
            QCOMPARE(catalogue.at(model)[RowField::DeviceType], 0);
            std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(model, QStringLiteral("wired")));
            QCOMPARE(device->metaObject()->className(), "KeyBoard");
        }
    }

    void loadDevice_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("calls");
        QTest::newRow("Q41") << "Q41" << 1;
        QTest::newRow("Q21") << "Q21" << 1;
        QTest::newRow("q41") << "q41" << 0;
        QTest::newRow("other") << "Korrin K104" << 0;
    }

    void loadDevice()
    {
        QFETCH(QString, model);
        QFETCH(int, calls);
        ShakeCounter device(model, QStringLiteral("wired"));
        device.loadDevice();
        QCOMPARE(device.calls, calls);
    }
};

TAVIX_TEST_MAIN(TestKeyBoard)
#include "tst_keyboard.moc"
