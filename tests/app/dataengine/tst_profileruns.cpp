#include "TestMain.h"

#include "EngineUnderTest.h"
#include "GuiExchangeCheck.h"
#include "LogCapture.h"
#include "OpenedKeyboard.h"
#include "OpenedNordic54Mouse.h"
#include "SwitchTally.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/DeviceTakeOver.h"
#include "dataengine/TaskInitializer.h"
#include "keyboard/KeyBoard.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <limits>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace {

bool yes()
{
    return true;
}

bool no()
{
    return false;
}

QVariantMap part(int value)
{
    return FakeDevice::success({{"v", value}});
}

// The lighting modes of the keyboard's first two configurations, of the
// profile written, and of the user's change.
constexpr int FirstMode = 5;
constexpr int SecondMode = 9;
constexpr int ProfileMode = 7;
constexpr int UserMode = 3;
constexpr int ProfileSleep = 10;

// The DPI levels of the mouse's first two configurations.
const QVariantList FirstLevels {400, 800, 1600};
const QVariantList SecondLevels {1000, 2000, 3000};

QVariantMap dpiList(const QVariantList& levels)
{
    return {{"DPIListX", levels}, {"DPIListY", levels}, {"CurDpiGear", 1}, {"Size", levels.size()}};
}

// What the user hears of a read the device's own switch stopped.
const QString SwitchedDuringRead = QStringLiteral(
    "The device switched to another configuration while the profile was read; nothing was saved or uploaded");

int lightModeOf(const QVariantMap& read)
{
    return read.value("DataMap").toMap().value("ModelID").toInt();
}

// The lighting mode configuration holds, switched to for the look.
int lightModeIn(KeyBoard& keyboard, int configuration)
{
    const GuiExchangeCheck::TestOwnExchanges own;
    return keyboard.setCurConfig(configuration) ? lightModeOf(keyboard.getCurLightModel()) : -1;
}

// What meets a run.
enum class Asked { Setting, Switch, OwnSwitch, OwnSwitchInPart, Close, SecondRun, Upgrade, Pairing };

// Key assignments of the profile's one part of several records.
QVariantList keyRecords()
{
    QVariantList keys;
    for (int key = 1; key <= 6; ++key)
        keys.append(
            QVariantMap {{"KeyID", key}, {"LayoutID", 0}, {"KeyType", 1}, {"KeyInfo", QVariantMap {{"KeyCode", 4}}}});
    return keys;
}

// Whether a memory request reads a key record of the keyboard's first two
// configurations.
bool readsKeyTable(const QString& request)
{
    static const QRegularExpression read(QStringLiteral("^read \\d+ at 0x([0-9a-f]+)$"));
    const QRegularExpressionMatch match = read.match(request);
    if (!match.hasMatch())
        return false;
    const quint32 address = match.captured(1).toUInt(nullptr, 16);
    for (int configuration = 0; configuration < 2; ++configuration) {
        if (address >= SimFirmware::keyboardKeyTable(configuration, 0)
            && address < SimFirmware::keyboardKeyTable(configuration, 4))
            return true;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Asked)

// Whole-profile reads and writes through the engine: progress, the
// collected profile, failures, the pause per device kind, and runs that
// meet. The tasks are added to the runner before the run is asked for; the
// run takes them up with those of its device kind (a headset has none).
class TestProfileRuns : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EngineUnderTest> m_fixture;

    TaskInitializer& runner() { return engine().taskRunner(); }
    ReadDataHandler& engine() { return m_fixture->engine; }
    SignalLog& log() { return m_fixture->log; }

    // Starts a cloud profile write of these parts and returns once its first
    // part is being written; the part goes on when proceed is released.
    bool holdCloudWrite(QSemaphore& proceed, const QStringList& parts)
    {
        const auto writing = std::make_shared<QSemaphore>();
        runner().addWriteTask(0, parts.first(), yes, yes, [writing, &proceed] {
            writing->release();
            proceed.acquire();
            return true;
        });
        for (const QString& part : parts.mid(1))
            runner().addWriteTask(0, part, yes, yes, yes);
        engine().setWriteCloudConfig({{"sleepTime", QVariantMap()}});
        return writing->tryAcquire(1, 5000);
    }

private slots:
    void init() { m_fixture = std::make_unique<EngineUnderTest>(QVariantMap {{"ChipType", 7}}, "Fake Keyboard"); }

    void cleanup() { m_fixture.reset(); }

    // What meets a whole profile read or written on the keyboard, once the
    // run has passed the part holding the lighting mode (read) or the part
    // before it (write): the user's setting or switch to the second
    // configuration, the keyboard's own switch there (its profile button,
    // also pressed between two records of the key part), a close, a second
    // run, an upgrade or a pairing that takes the keyboard over. A profile
    // write lets no change, switch or close in between: every part goes to
    // the first configuration and what was asked follows the run; a switch
    // the keyboard made itself stops it before anything reaches the other
    // configuration, and the user is told what reached the keyboard. A
    // profile read holds its configuration too: a switch asked waits for its
    // end, and the keyboard's own switch stops it with a notice and no
    // profile; it lets changes in and reads again what they changed, so the
    // profile holds what the keyboard holds at the end. A close, an upgrade
    // and a pairing wait for the run; a second profile read follows the
    // first, a second write is refused.
    void runMeets_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<Asked>("asked");
        QTest::addColumn<int>("configurationAtEnd");
        // The lighting mode of each configuration at the end, and the
        // profile's; -1 where there is none (a write, a read that stopped).
        QTest::addColumn<int>("firstModeAtEnd");
        QTest::addColumn<int>("secondModeAtEnd");
        QTest::addColumn<int>("profileMode");
        // What the user is told, in part; empty: no failure.
        QTest::addColumn<QString>("told");
        // The parts a read reads again; "every": each read so far.
        QTest::addColumn<QStringList>("readAgain");
        const QString none;
        const QStringList every {"every"};
        QTest::newRow("read, setting written") << false << Asked::Setting << 0 << UserMode << SecondMode << UserMode
                                               << none << QStringList {"当前灯效模式"};
        QTest::newRow("read, configuration switched")
            << false << Asked::Switch << 1 << FirstMode << SecondMode << FirstMode << none << QStringList();
        QTest::newRow("read, the keyboard switches")
            << false << Asked::OwnSwitch << 1 << FirstMode << SecondMode << -1 << SwitchedDuringRead << QStringList();
        QTest::newRow("read, the keyboard switches inside a part")
            << false << Asked::OwnSwitchInPart << 1 << FirstMode << SecondMode << -1 << SwitchedDuringRead
            << QStringList();
        QTest::newRow("read, closed") << false << Asked::Close << 0 << FirstMode << SecondMode << FirstMode << none
                                      << QStringList();
        QTest::newRow("read, second read")
            << false << Asked::SecondRun << 0 << FirstMode << SecondMode << FirstMode << none << QStringList();
        QTest::newRow("write, setting written")
            << true << Asked::Setting << 0 << UserMode << SecondMode << -1 << none << QStringList();
        QTest::newRow("write, configuration switched")
            << true << Asked::Switch << 1 << ProfileMode << SecondMode << -1 << none << QStringList();
        QTest::newRow("write, the keyboard switches")
            << true << Asked::OwnSwitch << 1 << FirstMode << SecondMode << -1
            << QStringLiteral("The device switched to another configuration while the profile was written; that "
                              "configuration got none of it: 1 of 2 parts written; the device holds part of the "
                              "profile; write the profile again.")
            << QStringList();
        QTest::newRow("write, the keyboard switches inside a part")
            << true << Asked::OwnSwitchInPart << 1 << ProfileMode << SecondMode << -1
            << QStringLiteral("The device switched to another configuration while the profile was written; that "
                              "configuration got none of it: 2 of 3 parts written; the device holds part of the "
                              "profile; write the profile again.")
            << QStringList();
        QTest::newRow("write, closed") << true << Asked::Close << 0 << ProfileMode << SecondMode << -1 << none
                                       << QStringList();
        QTest::newRow("read, upgrade asked")
            << false << Asked::Upgrade << 0 << FirstMode << SecondMode << FirstMode << none << QStringList();
        QTest::newRow("write, upgrade asked")
            << true << Asked::Upgrade << 0 << ProfileMode << SecondMode << -1 << none << QStringList();
        QTest::newRow("write, pairing asked")
            << true << Asked::Pairing << 0 << ProfileMode << SecondMode << -1 << none << QStringList();
        QTest::newRow("write, second write")
            << true << Asked::SecondRun << 0 << ProfileMode << SecondMode << -1
            << QStringLiteral("A profile is still being written to the device") << QStringList();
    }
    void runMeets()
    {
        QFETCH(bool, write);
        QFETCH(Asked, asked);
        QFETCH(int, configurationAtEnd);
        QFETCH(int, firstModeAtEnd);
        QFETCH(int, secondModeAtEnd);
        QFETCH(int, profileMode);
        QFETCH(QString, told);
        QFETCH(QStringList, readAgain);

        OpenedKeyboard<KeyBoard> opened;
        QVERIFY(opened.open());
        KeyBoard& keyboard = opened.device();
        {
            const GuiExchangeCheck::TestOwnExchanges own;
            QVERIFY(keyboard.setCurConfig(1) && keyboard.changeCurLightModel(SecondMode));
            QVERIFY(keyboard.setCurConfig(0) && keyboard.changeCurLightModel(FirstMode));
        }
        opened.simDevice().setExchangeMs(4);
        ReadDataHandler engine;
        engine.setDevice(&keyboard);
        engine.start();
        QVariantMap profile {{"SleepTime", ProfileSleep}, {"CurLightModel", ProfileMode}};
        if (asked == Asked::OwnSwitchInPart)
            profile.insert("key", keyRecords());
        const quint32 secondPage = SimFirmware::keyboardProfilePage(1);
        const int pageSpan = int(SimFirmware::keyboardProfilePage(2) - secondPage);
        const QByteArray secondBefore = opened.firmware().memory(secondPage, pageSpan);

        // Asked once the run is past the part named.
        const QString pastPart = write ? QStringLiteral("设置休眠时间") : QStringLiteral("当前灯效模式");
        bool sent = false;
        std::atomic<bool> done {false};
        // Whether what had to wait for the run (a close, a take-over) ran
        // during it.
        bool ranDuringRun = false;
        std::unique_ptr<DeviceTakeOver> takeOver;
        auto ask = [&](const QString& part) {
            if (sent || part != pastPart)
                return;
            sent = true;
            switch (asked) {
            case Asked::Setting:
                keyboard.askWrite(
                    this, [](BaseDevice& device) { return device.changeCurLightModel(UserMode); },
                    [&done](bool written) { done = written; }, RequestEffect::change({"curLightModel"}));
                break;
            case Asked::Switch:
                keyboard.askWrite(
                    this,
                    [&engine, &ranDuringRun](BaseDevice& device) {
                        ranDuringRun = engine.taskRunner().isRunning();
                        return device.setCurConfig(1);
                    },
                    [&done](bool switched) { done = switched; }, RequestEffect::switchConfiguration());
                break;
            case Asked::OwnSwitch:
                opened.pressProfileButton(1);
                done = true;
                break;
            case Asked::OwnSwitchInPart:
                break;
            case Asked::Close:
                keyboard.askRequest(
                    this,
                    [&engine, &ranDuringRun](BaseDevice& device) {
                        ranDuringRun = engine.taskRunner().isRunning();
                        return device.closeDevice();
                    },
                    [&done](bool closed) { done = closed; }, RequestEffect::close());
                break;
            case Asked::Upgrade:
                keyboard.askWrite(
                    this,
                    [&engine, &ranDuringRun](BaseDevice&) {
                        ranDuringRun = engine.taskRunner().isRunning();
                        return true;
                    },
                    [&done](bool started) { done = started; }, RequestEffect::takeOver());
                break;
            case Asked::Pairing:
                takeOver = std::make_unique<DeviceTakeOver>(QList<BaseDevice*> {&keyboard});
                takeOver->whenFree(&engine, [&engine, &keyboard, &ranDuringRun, &done, &takeOver] {
                    ranDuringRun = engine.taskRunner().isRunning();
                    done = keyboard.isTakenOver();
                    takeOver.reset();
                });
                break;
            case Asked::SecondRun:
                if (write)
                    engine.setWriteCloudConfig(profile);
                else
                    engine.getDeviceData(QStringLiteral("second.json"));
                done = true;
                break;
            }
        };
        // The profile button, pressed as the key part's first record is
        // written (the part after the lighting mode, which the run rests
        // after): the keyboard reports the switch while the part goes on.
        // A read has it pressed at the key part's third record read, and
        // reads at most the record then in flight and the next of either
        // configuration's keys after it.
        std::atomic<int> armedAt {-1};
        std::atomic<int> pressedAt {-1};
        const auto keyReadsFrom = [&opened](int first) {
            int reads = 0;
            for (const QString& request : opened.requestsFrom(first))
                reads += readsKeyTable(request) ? 1 : 0;
            return reads;
        };
        if (asked == Asked::OwnSwitchInPart && !write) {
            opened.simDevice().followRequests([&opened, &pressedAt, &done, &keyReadsFrom](const QByteArray&) {
                const int received = opened.requestCount();
                if (pressedAt >= 0 || keyReadsFrom(std::max(received - 1, 0)) == 0 || keyReadsFrom(0) < 3)
                    return;
                pressedAt = received;
                opened.pressProfileButton(1);
                done = true;
            });
        } else if (asked == Asked::OwnSwitchInPart) {
            connect(&engine, &ReadDataHandler::writeProgressChanged, this,
                    [&armedAt, &opened](int, const QString& part, int) {
                        if (part == QStringLiteral("设置当前灯效模式"))
                            armedAt = opened.requestCount();
                    });
            opened.simDevice().followRequests([&opened, &armedAt, &done](const QByteArray&) {
                const QStringList sent = opened.requestsFrom(std::max(armedAt.load(), 0));
                if (armedAt < 0 || sent.isEmpty() || !sent.constLast().startsWith("write"))
                    return;
                armedAt = -1;
                opened.pressProfileButton(1);
                done = true;
            });
        }
        connect(&engine, &ReadDataHandler::readProgressChanged, this, [&](int, const QString& part) { ask(part); });
        connect(&engine, &ReadDataHandler::writeProgressChanged, this,
                [&](int, const QString& part, int) { ask(part); });
        QSignalSpy profiles(&engine, &ReadDataHandler::emitReadDeviceData);
        QSignalSpy errors(&engine, write ? &ReadDataHandler::writeDataError : &ReadDataHandler::readDataError);
        QSignalSpy refusals(&engine, &ReadDataHandler::forwardedWriteError);
        const LogCapture log;

        if (write)
            engine.setWriteCloudConfig(profile);
        else
            engine.getDeviceData(QStringLiteral("export.json"));
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        const int profilesMade = profileMode == -1 ? 0 : asked == Asked::SecondRun ? 2 : 1;
        if (profilesMade > 0)
            QTRY_COMPARE_WITH_TIMEOUT(profiles.count(), profilesMade, 20000);
        if (!told.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(errors.count() + refusals.count(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!engine.busy(), 20000);
        opened.simDevice().followRequests({});
        QVERIFY(engine.releaseDevice(&keyboard));
        QVERIFY(!ranDuringRun);
        QCOMPARE(profiles.count(), profilesMade);
        if (asked == Asked::OwnSwitchInPart)
            QVERIFY(opened.firmware().memory(secondPage, pageSpan) == secondBefore);
        if (asked == Asked::OwnSwitchInPart && !write) {
            const int keyReads = keyReadsFrom(pressedAt);
            QVERIFY2(keyReads <= 2, qPrintable(QString("%1 key records read after the switch").arg(keyReads)));
        }

        QStringList messages;
        for (const QSignalSpy* spy : {&errors, &refusals}) {
            for (const QList<QVariant>& arguments : *spy)
                messages.append(arguments.at(0).toString());
        }
        QCOMPARE(messages.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(messages.first().startsWith(told), qPrintable(messages.first()));
        QStringList repeated = log.texts(QtDebugMsg).filter(QRegularExpression("^Reading again: "));
        if (readAgain == QStringList {"every"})
            QVERIFY2(repeated.size() > 1 && repeated.contains("Reading again: " + pastPart),
                     qPrintable(repeated.join(", ")));
        else
            QCOMPARE(repeated.replaceInStrings("Reading again: ", ""), readAgain);
        for (const QList<QVariant>& read : profiles)
            QCOMPARE(lightModeOf(read.at(0).toMap().value("curLightModel").toMap()), profileMode);
        if (asked == Asked::Close)
            QVERIFY(openAndWait(keyboard, opened.path()));
        QCOMPARE(keyboard.getCurConfigRecord(), configurationAtEnd);
        QCOMPARE(lightModeIn(keyboard, 1), secondModeAtEnd);
        QCOMPARE(lightModeIn(keyboard, 0), firstModeAtEnd);
        if (write) {
            const GuiExchangeCheck::TestOwnExchanges own;
            QCOMPARE(keyboard.getSleepTime().value("DataMap").toMap().value("SleepTime").toInt(), ProfileSleep);
        }
    }

    // A profile read of the mouse holds the configuration it started on, as
    // the keyboard's does: asked once the DPI levels were read, the
    // program's switch to the second configuration waits for the read's
    // end, and the profile holds the first one's levels; the mouse's own
    // switch there (its button) stops the read with a notice, and no profile
    // is made.
    void mouseReadHoldsItsConfiguration_data()
    {
        QTest::addColumn<bool>("ownSwitch");
        QTest::addColumn<QString>("told");
        QTest::newRow("switch asked") << false << QString();
        QTest::newRow("the mouse switches") << true << SwitchedDuringRead;
    }
    void mouseReadHoldsItsConfiguration()
    {
        QFETCH(bool, ownSwitch);
        QFETCH(QString, told);
        OpenedNordic54Mouse mouse(QStringLiteral("Oskel X1"), QStringLiteral("wired"));
        QVERIFY(mouse.open());
        {
            const GuiExchangeCheck::TestOwnExchanges own;
            QVERIFY(mouse.device.setCurConfig(1) && mouse.device.setDPIListInfo(dpiList(SecondLevels)));
            QVERIFY(mouse.device.setCurConfig(0) && mouse.device.setDPIListInfo(dpiList(FirstLevels)));
        }
        mouse.plugged.device->setExchangeMs(4);
        ReadDataHandler engine;
        engine.setDevice(&mouse.device);
        engine.start();
        bool sent = false;
        bool ranDuringRun = false;
        std::atomic<bool> done {false};
        connect(&engine, &ReadDataHandler::readProgressChanged, this, [&](int, const QString& part) {
            if (sent || part != QStringLiteral("DPI"))
                return;
            sent = true;
            if (ownSwitch) {
                mouse.plugged.pressConfigurationButton(1);
                done = true;
                return;
            }
            mouse.device.askWrite(
                this,
                [&engine, &ranDuringRun](BaseDevice& device) {
                    ranDuringRun = engine.taskRunner().isRunning();
                    return device.setCurConfig(1);
                },
                [&done](bool switched) { done = switched; }, RequestEffect::switchConfiguration());
        });
        QSignalSpy profiles(&engine, &ReadDataHandler::emitReadDeviceData);
        QSignalSpy errors(&engine, &ReadDataHandler::readDataError);

        engine.getDeviceData(QStringLiteral("export.json"));
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(profiles.count() + errors.count() > 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!engine.busy(), 20000);
        QVERIFY(engine.releaseDevice(&mouse.device));

        QVERIFY(!ranDuringRun);
        QCOMPARE(mouse.device.getCurConfigRecord(), 1);
        QStringList messages;
        for (const QList<QVariant>& arguments : errors)
            messages.append(arguments.at(0).toString());
        QCOMPARE(messages, told.isEmpty() ? QStringList() : QStringList {told});
        QCOMPARE(profiles.count(), told.isEmpty() ? 1 : 0);
        if (told.isEmpty())
            QCOMPARE(profiles.at(0).at(0).toMap().value("dpi").toMap().value("DataMap").toMap().value("DPIListX"),
                     QVariant(FirstLevels));
    }

    // A keyboard that floods the program with switch reports (a faulty one)
    // during a profile write: the write ends about as soon as it would
    // without them (the first switch stops it, and the rest between parts
    // keeps to its length), and what the reports asked is served soon after
    // the flood, a switch repeated before it was served taking the place of
    // the one waiting. Each served request is followed by the engine's pause,
    // and a switch served after another was asked after that one was taken,
    // so no more are served than pauses fit in the span they were asked in:
    // the count holds on a machine of any speed. The name read of the last
    // switch is served after it, last, and names the configuration reported
    // last.
    void floodOfSwitchReports()
    {
        OpenedKeyboard<KeyBoard> opened;
        QVERIFY(opened.open());
        opened.simDevice().setExchangeMs(4);
        ReadDataHandler engine;
        engine.setDevice(&opened.device());
        engine.start();
        const QVariantMap profile {{"SleepTime", ProfileSleep}, {"CurLightModel", ProfileMode}, {"key", keyRecords()}};
        QSignalSpy ended(&engine, &ReadDataHandler::profileWriteEnded);
        QSignalSpy errors(&engine, &ReadDataHandler::writeDataError);
        QElapsedTimer clock;
        clock.start();
        engine.setWriteCloudConfig(profile);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
        const qint64 normal = clock.elapsed();
        QVERIFY(errors.isEmpty());
        QTRY_VERIFY(!engine.busy());

        constexpr int Reports = 400;
        constexpr int LastReported = (Reports - 1) % 2 == 0 ? 1 : 0;
        const SwitchTally tally(engine, opened.device());
        QSignalSpy named(&opened.device(), &BaseDevice::emitConfigChange);
        std::atomic<bool> flooding {true};
        std::thread flood([&opened, &flooding] {
            for (int report = 0; report < Reports; ++report) {
                const quint8 profileIndex = report % 2 == 0 ? 1 : 0;
                opened.simDevice().pushInputReport(SimDevice::report({0x07, 1, profileIndex, 0, 0, 0, 0, 0, 50}));
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            flooding = false;
        });
        const auto joined = qScopeGuard([&flood] { flood.join(); });
        clock.restart();
        engine.setWriteCloudConfig(profile);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 60000);
        const qint64 flooded = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(!flooding, 20000);
        clock.restart();
        QTRY_VERIFY_WITH_TIMEOUT(!engine.busy(), 60000);
        const qint64 drained = clock.elapsed();
        using Kind = SwitchTally::Kind;
        QTRY_COMPARE_WITH_TIMEOUT(tally.asked(Kind::NameRead), tally.asked(Kind::Switch), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!engine.busy(), 20000);
        QTRY_COMPARE(named.count(), tally.served(Kind::NameRead));
        QVERIFY(engine.releaseDevice(&opened.device()));

        QVERIFY2(flooded < normal + 1500, qPrintable(QString("%1 ms, %2 ms without").arg(flooded).arg(normal)));
        QVERIFY2(drained < 6000, qPrintable(QString("%1 ms").arg(drained)));
        QCOMPARE(errors.count(), 1);
        QVERIFY2(errors.at(0).at(0).toString().startsWith("The device switched to another configuration"),
                 qPrintable(errors.at(0).at(0).toString()));

        const int switches = tally.served(Kind::Switch);
        const auto pauses = std::chrono::milliseconds(DataEngineTiming::current().requestPauseMs) * (switches - 2);
        const auto spanMs = std::chrono::duration_cast<std::chrono::milliseconds>(tally.switchSpan()).count();
        QVERIFY(switches >= 1);
        QVERIFY2(pauses < tally.switchSpan(),
                 qPrintable(QString("%1 of %2 switches served, asked in %3 ms")
                                .arg(switches)
                                .arg(tally.asked(Kind::Switch))
                                .arg(spanMs)));
        const SwitchTally::Served last = tally.served().constLast();
        QVERIFY(last.kind == Kind::NameRead);
        QCOMPARE(last.asked, tally.asked(Kind::NameRead) - 1);
        QCOMPARE(opened.device().getCurConfigRecord(), LastReported);
        QCOMPARE(named.constLast().at(0).toMap().value("CurConfigID"), QVariant(LastReported));
    }

    // A switch the device reports once every part was written cut nothing:
    // the user hears that the profile was written whole and the device then
    // switched.
    void switchAfterTheLastPart()
    {
        runner().addWriteTask(0, "W1", yes, yes, yes);
        runner().addWriteTask(0, "W2", yes, yes, [this] {
            engine().runForDevice(
                &m_fixture->device, [] {}, RequestEffect::deviceSwitched());
            return true;
        });
        engine().setWriteCloudConfig({{"sleepTime", QVariantMap()}});

        QTRY_COMPARE(log().count("profileWriteEnded"), 1);
        QCOMPARE(log().arguments("profileWriteEnded"), (QList<QVariantList> {{"Fake Keyboard", 2, 2}}));
        QCOMPARE(log().arguments("writeDataError"),
                 QList<QVariantList> {
                     {"The profile was written whole; the device then switched to another configuration."}});
    }

    // While a pairing (or an upgrade) holds the keyboard, a profile run asked
    // for it is refused at once with a notice and nothing is written; handed
    // back, the keyboard takes the run.
    void runRefusedWhileTakenOver_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("write") << true;
        QTest::newRow("read") << false;
    }
    void runRefusedWhileTakenOver()
    {
        QFETCH(bool, write);
        OpenedKeyboard<KeyBoard> opened;
        QVERIFY(opened.open());
        KeyBoard& keyboard = opened.device();
        ReadDataHandler engine;
        engine.setDevice(&keyboard);
        engine.start();
        auto takeOver = std::make_unique<DeviceTakeOver>(QList<BaseDevice*> {&keyboard});
        QSignalSpy errors(&engine, write ? &ReadDataHandler::writeDataError : &ReadDataHandler::readDataError);
        QSignalSpy profiles(&engine, &ReadDataHandler::emitReadDeviceData);
        const int before = opened.requestCount();
        const auto run = [&] {
            if (write)
                engine.setWriteCloudConfig({{"SleepTime", ProfileSleep}});
            else
                engine.getDeviceData(QStringLiteral("export.json"));
        };
        run();
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(),
                 write ? QStringLiteral("The device is being upgraded or paired; the profile was not written.")
                       : QStringLiteral("The device is being upgraded or paired; the profile was not read."));
        QTRY_VERIFY(!engine.busy());
        QCOMPARE(opened.requestCount(), before);

        takeOver.reset();
        QVERIFY(!keyboard.isTakenOver());
        run();
        if (write)
            QTRY_COMPARE_WITH_TIMEOUT(opened.requestCount() > before, true, 20000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(profiles.count(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!engine.busy(), 20000);
        QCOMPARE(errors.count(), 1);
        QVERIFY(engine.releaseDevice(&keyboard));
    }

    // Unplugged after the first part of a profile write: the user is told
    // what reached the keyboard, once.
    void unpluggedDuringAWrite()
    {
        OpenedKeyboard<KeyBoard> opened;
        QVERIFY(opened.open());
        opened.simDevice().setExchangeMs(4);
        ReadDataHandler engine;
        engine.setDevice(&opened.device());
        engine.start();
        connect(&engine, &ReadDataHandler::writeProgressChanged, this, [&opened](int percent, const QString&, int) {
            if (percent < 100)
                opened.simDevice().unplug();
        });
        QSignalSpy errors(&engine, &ReadDataHandler::writeDataError);
        engine.setWriteCloudConfig({{"SleepTime", ProfileSleep}, {"CurLightModel", ProfileMode}});
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 20000);
        QTRY_VERIFY(!engine.busy());
        QCOMPARE(errors.at(0).at(0).toString(),
                 QStringLiteral("Write failed: 1 of 2 parts written; the device holds part of the profile; write it "
                                "again when it is back."));
        QVERIFY(engine.releaseDevice(&opened.device()));
    }

    // Three supported parts report 33, 66 and 100, then the profile with the
    // device's identity; the reads run on the engine's worker, not on the
    // thread that asked.
    void readRun()
    {
        QThread* readOn = nullptr;
        runner().addReadTask("a", "A", yes, [&readOn] {
            readOn = QThread::currentThread();
            return part(1);
        });
        runner().addReadTask("skipped", "S", no, [] { return part(0); });
        runner().addReadTask("b", "B", yes, [] { return part(2); });
        runner().addReadTask("macro", "M", yes, [] { return QVariantMap(); });
        engine().getDeviceData("keyboard.json");

        QTRY_COMPARE(log().count("emitReadDeviceData"), 1);
        QCOMPARE(log().arguments("readProgressChanged"), (QList<QVariantList> {{33, "A"}, {66, "B"}, {100, "M"}}));
        const QVariantMap expected {
            {"deviceType", 2}, {"deviceName", "Fake Keyboard"}, {"chipType", 7}, {"a", part(1)}, {"b", part(2)}};
        QCOMPARE(log().arguments("emitReadDeviceData"), (QList<QVariantList> {{expected, "keyboard.json"}}));
        QCOMPARE(log().names().last(), QStringLiteral("emitReadDeviceData"));
        QVERIFY(readOn && readOn != QThread::currentThread());
    }

    // The device's message, and nothing more for that run.
    void readRunFails()
    {
        runner().addReadTask("a", "A", yes, [] { return part(1); });
        runner().addReadTask("b", "B", yes, [] { return FakeDevice::failed("X"); });
        runner().addReadTask("c", "C", yes, [] { return part(3); });
        engine().getDeviceData("keyboard.json");

        QTRY_COMPARE(log().count("readDataError"), 1);
        QTest::qWait(100);
        QCOMPARE(log().names(), (QStringList {"readProgressChanged", "readDataError"}));
        QCOMPARE(log().arguments("readDataError"), QList<QVariantList> {{"X"}});
    }

    // A failed part stops the write: "Write failed", the parts after it are
    // not written, and progress never reaches 100.
    void writeRunFails()
    {
        QStringList written;
        auto writing = [&written](const QString& name, bool outcome) {
            return [&written, name, outcome] {
                written.append(name);
                return outcome;
            };
        };
        runner().addWriteTask(1, "W1", yes, yes, writing("W1", true));
        runner().addWriteTask(1, "W2", yes, yes, writing("W2", false));
        runner().addWriteTask(1, "W3", yes, yes, writing("W3", true));
        engine().setWriteTask({{"sleepTime", QVariantMap()}}, 1);

        QTRY_COMPARE(log().count("writeDataError"), 1);
        QTest::qWait(100);
        QCOMPARE(written, (QStringList {"W1", "W2"}));
        QCOMPARE(log().arguments("writeProgressChanged"), (QList<QVariantList> {{33, "W1", 1}}));
        QCOMPARE(log().arguments("writeDataError"),
                 QList<QVariantList> {{"Write failed: 1 of 3 parts written; the device holds part of the profile; "
                                       "write it again when it is back."}});
    }

    void pauseByKindOfRun_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("read") << 2 << false << DataEngineTiming::DefaultReadTaskPauseMs;
        QTest::newRow("keyboard write") << 0 << true << DataEngineTiming::DefaultKeyboardWriteTaskPauseMs;
        QTest::newRow("mouse write") << 1 << true << DataEngineTiming::DefaultMouseWriteTaskPauseMs;
    }

    // At the real values: the pause between the parts of a run.
    void pauseByKindOfRun()
    {
        QFETCH(int, deviceType);
        QFETCH(bool, write);
        QFETCH(int, pauseMs);

        m_fixture->setInfo({{"DeviceType", deviceType}});
        QList<qint64> at;
        for (int i = 0; i < 3; ++i) {
            if (write) {
                runner().addWriteTask(1, "W", yes, yes, [&at] {
                    at.append(SignalLog::nowMs());
                    return true;
                });
            } else {
                runner().addReadTask(QString::number(i), "R", yes, [&at] {
                    at.append(SignalLog::nowMs());
                    return part(0);
                });
            }
        }
        if (write)
            engine().setWriteLocalConfig({{"sleepTime", QVariantMap()}});
        else
            engine().getDeviceData("f");
        QTRY_COMPARE(log().count(write ? "writeProgressChanged" : "emitReadDeviceData"), write ? 3 : 1);
        QCOMPARE(at.size(), 3);
        // Every gap holds the pause; a loaded machine may stretch one of
        // them, so only the shorter one has to show it is not a longer kind's.
        qint64 shortest = std::numeric_limits<qint64>::max();
        for (int i = 1; i < 3; ++i) {
            const qint64 gap = at.at(i) - at.at(i - 1);
            QVERIFY2(gap >= pauseMs, qPrintable(QString::number(gap)));
            shortest = std::min(shortest, gap);
        }
        QVERIFY2(shortest < pauseMs + 45, qPrintable(QString::number(shortest)));
    }

    // A profile read asked for while a profile is being written waits for
    // the write: the write's parts and signals stay its own, then the read
    // runs with its own parts.
    void readAskedDuringAWrite()
    {
        QSemaphore proceed;
        QVERIFY(holdCloudWrite(proceed, {"W1", "W2"}));

        runner().addReadTask("a", "A", yes, [] { return part(1); });
        engine().getDeviceData("export.json");
        proceed.release();

        QTRY_COMPARE(log().count("emitReadDeviceData"), 1);
        QCOMPARE(log().names(),
                 (QStringList {"writeProgressChanged", "writeProgressChanged", "profileWriteEnded",
                               "readProgressChanged", "emitReadDeviceData"}));
        QCOMPARE(log().arguments("writeProgressChanged"), (QList<QVariantList> {{50, "W1", 0}, {100, "W2", 0}}));
        QCOMPARE(log().arguments("emitReadDeviceData").at(0).at(0).toMap().value("a"), QVariant(part(1)));
    }

    // A run that someone else started holds the runner: the engine's read
    // is refused with an error and leaves that run's tasks and signals alone.
    void runnerHeldElsewhere()
    {
        SignalLog direct;
        direct.watch(&runner(), &TaskInitializer::readTaskFinished, "finished");
        QSemaphore entered;
        QSemaphore proceed;
        runner().addReadTask("slow", "慢", yes, [&] {
            entered.release();
            proceed.acquire();
            return part(1);
        });
        runner().addReadTask("next", "后", yes, [] { return part(2); });
        runner().setPause(1);
        std::thread other([this] { runner().start(); });
        QVERIFY(entered.tryAcquire(1, 5000));

        engine().getDeviceData("export.json");
        QTRY_COMPARE(log().count("readDataError"), 1);
        QCOMPARE(log().arguments("readDataError"), QList<QVariantList> {{"Another profile transfer is in progress."}});
        proceed.release();
        other.join();
        QTRY_COMPARE(direct.count("finished"), 2);
        QCOMPARE(log().names(), QStringList {"readDataError"});
    }

    // Each engine has its runner: a profile held up on one device keeps
    // another device's export neither waiting nor refused.
    void enginesRunApart()
    {
        QSemaphore proceed;
        QVERIFY(holdCloudWrite(proceed, {"W1"}));

        EngineUnderTest other(QVariantMap(), "Other Keyboard");
        other.engine.taskRunner().addReadTask("a", "A", yes, [] { return part(1); });
        other.engine.getDeviceData("other.json");
        QTRY_COMPARE(other.log.count("emitReadDeviceData"), 1);
        QCOMPARE(other.log.count("readDataError"), 0);
        proceed.release();
        QTRY_COMPARE(log().count("writeProgressChanged"), 1);
    }
};

TAVIX_TEST_MAIN(TestProfileRuns)
#include "tst_profileruns.moc"
