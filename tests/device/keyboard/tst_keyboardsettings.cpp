#include "TestMain.h"

#include "Bytes.h"
#include "OpenedModel.h"
#include "keyboard/KeyBoard.h"
#include "keyboard/KeyboardTiming.h"
#include "protocol/CommandId.h"

#include <QElapsedTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

const QString Keyboard = QStringLiteral("Korrin K104");
// The profile the simulated keyboard is on.
constexpr int Profile = 1;

using Setter = std::function<bool(KeyBoard&)>;
using Getter = std::function<QVariantMap(KeyBoard&)>;

// A word of the memory map: its offset in the current profile's page, or
// its global address.
struct Word
{
    quint32 offset;
    bool perProfile;

    quint32 address() const { return perProfile ? SimFirmware::keyboardProfilePage(Profile) + offset : offset; }
    QString at() const { return QStringLiteral("0x") + QString::number(address(), 16); }
};

const Word KeyLock {0x04, true};
const Word Wasd {0x1C, true};
const Word ReturnRate {0x2C, true};
const Word SleepAndPerformance {0x30, true};
const Word Evaluation {0x38, false};
const Word WaveFilter {0x3C, false};

QVariantMap succeeded(const char* message, const QVariantMap& data)
{
    return KeyBoard::getReturnResults(QStringLiteral("1"), QString::fromUtf8(message), data);
}

// What the simulated keyboard holds in the profiles it is not on.
QByteArray inverted(QByteArray bytes)
{
    for (char& byte : bytes)
        byte = char(~byte);
    return bytes;
}

QVariantMap failed(const char* message)
{
    return KeyBoard::getReturnResults(QStringLiteral("0"), QString::fromUtf8(message), QVariantMap());
}

} // namespace

Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Word)

// The keyboard's settings against a simulated keyboard on its second
// profile: the words each operation reads and writes, the values it refuses,
// and what it answers when the keyboard does not.
class TestKeyBoardSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedDevice<KeyBoard>> m_keyboard;
    KeyBoard* m_device = nullptr;

    SimFirmware& firmware() { return m_keyboard->firmware(); }

    // Seeds the word and has the device learn its profile, so that the
    // requests after it are the operation's own.
    void seed(const Word& word, const QByteArray& bytes)
    {
        if (word.perProfile)
            firmware().seedKeyboardProfiles(Profile, {{word.offset, bytes}});
        else
            firmware().writeMemory(word.offset, bytes);
        QVERIFY(m_device->getCurConfigRecord() == Profile
                || m_device->getCurConfig().value("code").toString() == QLatin1String("1"));
    }

    QStringList requestsFrom(int first) { return firmware().memoryRequests().mid(first); }

private slots:
    void initTestCase() { KeyboardTiming::setWaitsForTest(false); }

    void init()
    {
        m_keyboard = std::make_unique<OpenedDevice<KeyBoard>>(Keyboard, QStringLiteral("wired"));
        m_device = &m_keyboard->device;
        QVERIFY(m_keyboard->open());
        firmware().seedKeyboardProfiles(Profile, {});
    }

    void cleanup() { m_keyboard.reset(); }

    void writes_data()
    {
        QTest::addColumn<Setter>("setter");
        QTest::addColumn<Word>("word");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("readCount"); // 0: written without a read
        QTest::addColumn<int>("writeCount");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("after");

        const QByteArray performance = Bytes::of({10, 1, 1, 1});
        QTest::newRow("sleep time") << Setter([](KeyBoard& k) { return k.setSleepTime(20); }) << SleepAndPerformance
                                    << performance << 8 << 4 << Bytes::of({20, 1, 1, 1}) << Bytes::of({20, 1, 1, 1});
        QTest::newRow("performance mode turns auto top speed off")
            << Setter([](KeyBoard& k) { return k.setPerformanceMode(2); }) << SleepAndPerformance << performance << 4
            << 4 << Bytes::of({10, 2, 1, 0}) << Bytes::of({10, 2, 1, 0});
        QTest::newRow("auto supernucleus")
            << Setter([](KeyBoard& k) { return k.setAutoSupernucleus(0); }) << SleepAndPerformance << performance << 4
            << 4 << Bytes::of({10, 1, 0, 1}) << Bytes::of({10, 1, 0, 1});
        QTest::newRow("auto top speed") << Setter([](KeyBoard& k) { return k.setAutoTopSpeed(0); })
                                        << SleepAndPerformance << performance << 4 << 4 << Bytes::of({10, 1, 1, 0})
                                        << Bytes::of({10, 1, 1, 0});
        QTest::newRow("Win lock") << Setter([](KeyBoard& k) { return k.setWinLock(1); }) << KeyLock
                                  << Bytes::of({9, 0, 0, 7}) << 4 << 4 << Bytes::of({9, 1, 0, 7})
                                  << Bytes::of({9, 1, 0, 7});
        QTest::newRow("full-key lock") << Setter([](KeyBoard& k) { return k.setFullKeyLock(1); }) << KeyLock
                                       << Bytes::of({9, 0, 0, 7}) << 4 << 4 << Bytes::of({9, 0, 1, 7})
                                       << Bytes::of({9, 0, 1, 7});
        for (int type : {0, 1}) {
            QTest::addRow("report rate, type %d", type)
                << Setter([type](KeyBoard& k) { return k.setReturnRate(type, 2); }) << ReturnRate
                << Bytes::of({8, 1, 8, 5}) << 4 << 4 << Bytes::of({2, 1, 2, 0}) << Bytes::of({2, 1, 2, 0});
        }
        QTest::newRow("WASD switch, one byte")
            << Setter([](KeyBoard& k) { return k.setWASDSwitch(1); }) << Wasd << Bytes::of({0, 7, 7, 7}) << 0 << 1
            << Bytes::of({1}) << Bytes::of({1, 7, 7, 7});
        QTest::newRow("wave filter") << Setter([](KeyBoard& k) { return k.setWaveFilter(5); }) << WaveFilter
                                     << Bytes::of({9, 9, 9, 9}) << 0 << 4 << Bytes::of({5, 0, 0, 0})
                                     << Bytes::of({5, 0, 0, 0});
        for (int mode : {0, 2}) {
            QTest::addRow("evaluation mode %d", mode)
                << Setter([mode](KeyBoard& k) { return k.setEvaluationMode(mode); }) << Evaluation
                << Bytes::of({1, 2, 3, 4}) << 0 << 4 << QByteArray(4, char(0xFF)) << QByteArray(4, char(0xFF));
        }
    }

    void writes()
    {
        QFETCH(Setter, setter);
        QFETCH(Word, word);
        QFETCH(QByteArray, before);
        QFETCH(int, readCount);
        QFETCH(int, writeCount);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, after);
        seed(word, before);
        const int first = firmware().memoryRequests().size();

        QVERIFY(setter(*m_device));
        QStringList expected;
        if (readCount)
            expected << QStringLiteral("read %1 at %2").arg(readCount).arg(word.at());
        expected << QStringLiteral("write %1 at %2: %3").arg(writeCount).arg(word.at(), QString(sent.toHex(' ')));
        QCOMPARE(requestsFrom(first), expected);
        QCOMPARE(firmware().memory(word.address(), 4), after);
        if (word.perProfile) {
            const quint32 otherProfile = SimFirmware::keyboardProfilePage(Profile + 1) + word.offset;
            QCOMPARE(firmware().memory(otherProfile, 4), inverted(before));
        }
    }

    // Values the keyboard cannot take go nowhere, not even to the profile
    // read.
    void refusedUnsent_data()
    {
        QTest::addColumn<Setter>("setter");
        QTest::newRow("sleep time 300") << Setter([](KeyBoard& k) { return k.setSleepTime(300); });
        QTest::newRow("sleep time -1") << Setter([](KeyBoard& k) { return k.setSleepTime(-1); });
        QTest::newRow("performance mode 256") << Setter([](KeyBoard& k) { return k.setPerformanceMode(256); });
        QTest::newRow("auto supernucleus -1") << Setter([](KeyBoard& k) { return k.setAutoSupernucleus(-1); });
        QTest::newRow("auto top speed 256") << Setter([](KeyBoard& k) { return k.setAutoTopSpeed(256); });
        QTest::newRow("Win lock 256") << Setter([](KeyBoard& k) { return k.setWinLock(256); });
        QTest::newRow("full-key lock -1") << Setter([](KeyBoard& k) { return k.setFullKeyLock(-1); });
        QTest::newRow("WASD switch 256") << Setter([](KeyBoard& k) { return k.setWASDSwitch(256); });
        QTest::newRow("wave filter 1000") << Setter([](KeyBoard& k) { return k.setWaveFilter(1000); });
        QTest::newRow("device performance mode 259")
            << Setter([](KeyBoard& k) { return k.setDevicePerformanceMode(259); });
        QTest::newRow("rate index 7") << Setter([](KeyBoard& k) { return k.setReturnRate(0, 7); });
        QTest::newRow("rate index -1") << Setter([](KeyBoard& k) { return k.setReturnRate(1, -1); });
    }

    void refusedUnsent()
    {
        QFETCH(Setter, setter);
        QVERIFY(!setter(*m_device));
        QCOMPARE(firmware().received().size(), 0);
    }

    void failures_data()
    {
        QTest::addColumn<Setter>("setter");
        QTest::addColumn<int>("failing");
        QTest::addColumn<int>("requests");
        const Setter winLock = [](KeyBoard& k) { return k.setWinLock(1); };
        QTest::newRow("profile read") << winLock << 1 << 1;
        QTest::newRow("word read") << winLock << 2 << 2;
        QTest::newRow("word write") << winLock << 3 << 3;
        QTest::newRow("one-byte write") << Setter([](KeyBoard& k) { return k.setWASDSwitch(1); }) << 2 << 2;
        QTest::newRow("global write") << Setter([](KeyBoard& k) { return k.setWaveFilter(1); }) << 1 << 1;
    }

    // Nothing is written after a failed read; the keyboard keeps its word.
    void failures()
    {
        QFETCH(Setter, setter);
        QFETCH(int, failing);
        QFETCH(int, requests);
        const QByteArray kept = firmware().memory(KeyLock.address(), 4);
        firmware().failRequest(failing, SimFirmware::StatusError);
        QVERIFY(!setter(*m_device));
        QCOMPARE(firmware().memoryRequests().size(), requests);
        QCOMPARE(firmware().memory(KeyLock.address(), 4), kept);
    }

    void reads_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<Word>("word");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariantMap>("result");
        QTest::addColumn<QVariantMap>("failure");

        const QByteArray word = Bytes::of({20, 2, 1, 1});
        QTest::newRow("sleep time") << Getter([](KeyBoard& k) { return k.getSleepTime(); }) << SleepAndPerformance
                                    << word << succeeded("获取休眠信息成功！", {{"SleepTime", 20}})
                                    << failed("获取休眠信息失败！");
        QTest::newRow("performance mode, not the top speed")
            << Getter([](KeyBoard& k) { return k.getPerformanceMode(); }) << SleepAndPerformance << word
            << succeeded("获取性能模式信息成功！", {{"ModeID", 2}, {"AutoSupernucleus", 1}})
            << failed("获取性能模式信息失败！");
        QTest::newRow("Win lock") << Getter([](KeyBoard& k) { return k.getWinLock(); }) << KeyLock
                                  << Bytes::of({9, 1, 0, 7}) << succeeded("获取Win键锁定状态成功！", {{"State", 1}})
                                  << failed("获取Win键锁定状态失败！");
        QTest::newRow("full-key lock") << Getter([](KeyBoard& k) { return k.getFullKeyLock(); }) << KeyLock
                                       << Bytes::of({9, 0, 1, 7}) << succeeded("获取全键无冲状态成功！", {{"State", 1}})
                                       << failed("获取全键无冲状态失败！");
        QTest::newRow("WASD switch") << Getter([](KeyBoard& k) { return k.getWASDSwitch(); }) << Wasd
                                     << Bytes::of({1, 7, 7, 7}) << succeeded("获取WASD信息成功！", {{"State", 1}})
                                     << failed("获取WASD信息失败！");
        QTest::newRow("wave filter") << Getter([](KeyBoard& k) { return k.getWaveFilter(); }) << WaveFilter
                                     << Bytes::of({200, 0, 0, 0}) << succeeded("获取滤波器信息成功！", {{"Value", 200}})
                                     << failed("获取滤波器信息失败！");
        const Getter rate = [](KeyBoard& k) { return k.getReturnRate(); };
        QTest::newRow("report rate") << rate << ReturnRate << Bytes::of({0x81, 1, 0x04, 0})
                                     << succeeded("获取汇报率信息成功！",
                                                  {{"WirelessReturnRate", 6},
                                                   {"Wireless8KSwitch", 1},
                                                   {"WiredReturnRate", 1}})
                                     << failed("获取汇报率信息失败！");
        QTest::newRow("report rate, unknown code")
            << rate << ReturnRate << Bytes::of({0x10, 0, 0x02, 0})
            << succeeded("获取汇报率信息成功！",
                         {{"WirelessReturnRate", 0}, {"Wireless8KSwitch", 0}, {"WiredReturnRate", 2}})
            << failed("获取汇报率信息失败！");
    }

    void reads()
    {
        QFETCH(Getter, getter);
        QFETCH(Word, word);
        QFETCH(QByteArray, bytes);
        QFETCH(QVariantMap, result);
        QFETCH(QVariantMap, failure);
        seed(word, bytes);
        const int first = firmware().memoryRequests().size();
        QCOMPARE(getter(*m_device), result);
        QCOMPARE(requestsFrom(first), QStringList {"read 8 at " + word.at()});
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(getter(*m_device), failure);
    }

    // The enable pattern is written and compared whole, and never holds 0xFF.
    void evaluationPattern()
    {
        QVERIFY(m_device->setEvaluationMode(1));
        const QByteArray pattern = firmware().memory(Evaluation.address(), 4);
        QVERIFY(!pattern.contains(char(0xFF)));
        const QVariantMap on = succeeded("获取评测模式成功！", {{"State", 1}});
        const QVariantMap off = succeeded("获取评测模式成功！", {{"State", 0}});
        QCOMPARE(m_device->getEvaluationMode(), on);
        for (int byte = 0; byte < pattern.size(); ++byte) {
            firmware().writeMemory(Evaluation.address(), QByteArray(pattern).replace(byte, 1, "\x00", 1));
            QCOMPARE(m_device->getEvaluationMode(), off);
        }
        QVERIFY(m_device->setEvaluationMode(0));
        QCOMPARE(m_device->getEvaluationMode(), off);
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(m_device->getEvaluationMode(), failed("获取评测模式失败！"));
    }

    void devicePerformanceModeWrites_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("failing"); // 0: none
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("requests");
        const QString evaluation = "write 4 at " + Evaluation.at() + ": ";
        const QString performance = SleepAndPerformance.at();
        QTest::newRow("3 is the evaluation mode") << 3 << 0 << true << QStringList {evaluation + "45 56 41 4c"};
        QTest::newRow("1") << 1 << 0 << true
                           << QStringList {evaluation + "ff ff ff ff", "read 4 at " + performance,
                                           "write 4 at " + performance + ": 0a 01 01 00"};
        QTest::newRow("1, evaluation refused") << 1 << 1 << false << QStringList {evaluation + "ff ff ff ff"};
    }

    void devicePerformanceModeWrites()
    {
        QFETCH(int, mode);
        QFETCH(int, failing);
        QFETCH(bool, result);
        QFETCH(QStringList, requests);
        seed(SleepAndPerformance, Bytes::of({10, 0, 1, 1}));
        const int first = firmware().memoryRequests().size();
        if (failing)
            firmware().failRequest(failing, SimFirmware::StatusError);
        QCOMPARE(m_device->setDevicePerformanceMode(mode), result);
        QCOMPARE(requestsFrom(first), requests);
    }

    void devicePerformanceModeReads_data()
    {
        QTest::addColumn<QByteArray>("evaluation");
        QTest::addColumn<int>("failing"); // 0: none
        QTest::addColumn<QVariantMap>("result");
        QTest::addColumn<int>("requests");
        const QByteArray off(4, char(0xFF));
        QTest::newRow("evaluation on") << Bytes::of({0x45, 0x56, 0x41, 0x4C}) << 0
                                       << succeeded("获取设备性能模式成功！", {{"ModeID", 3}}) << 1;
        QTest::newRow("evaluation off") << off << 0 << succeeded("获取设备性能模式成功！", {{"ModeID", 2}}) << 2;
        QTest::newRow("evaluation unread") << off << 1 << failed("获取设备性能模式失败！") << 1;
        QTest::newRow("performance unread") << off << 2 << failed("获取设备性能模式失败！") << 2;
    }

    void devicePerformanceModeReads()
    {
        QFETCH(QByteArray, evaluation);
        QFETCH(int, failing);
        QFETCH(QVariantMap, result);
        QFETCH(int, requests);
        seed(SleepAndPerformance, Bytes::of({10, 2, 1, 1}));
        seed(Evaluation, evaluation);
        const int first = firmware().memoryRequests().size();
        if (failing)
            firmware().failRequest(failing, SimFirmware::StatusError);
        QCOMPARE(m_device->getDevicePerformanceMode(), result);
        QCOMPARE(requestsFrom(first).size(), requests);
    }

    void resets_data()
    {
        QTest::addColumn<Setter>("reset");
        QTest::addColumn<unsigned short>("commandId");
        QTest::addColumn<bool>("accepted");
        const Setter factory = [](KeyBoard& k) { return k.resDefaultSet(); };
        const Setter admin = [](KeyBoard& k) { return k.restoreAdminSettings(); };
        QTest::newRow("factory reset") << factory << CommandId::FactoryReset << true;
        QTest::newRow("factory reset refused") << factory << CommandId::FactoryReset << false;
        QTest::newRow("admin restore") << admin << CommandId::RestoreAdminSettings << true;
        QTest::newRow("admin restore refused") << admin << CommandId::RestoreAdminSettings << false;
    }

    // Listeners hear of a reset only when the keyboard made one.
    void resets()
    {
        QFETCH(Setter, reset);
        QFETCH(unsigned short, commandId);
        QFETCH(bool, accepted);
        QSignalSpy announced(m_device, &BaseDevice::emitResDefaultSet);
        if (!accepted)
            firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(reset(*m_device), accepted);
        QCOMPARE(firmware().commands(), QList<unsigned short> {commandId});
        QCOMPARE(announced.size(), accepted ? 1 : 0);
    }

    // At the real wait: the signal comes after the keyboard's pause.
    void resetPauses()
    {
        KeyboardTiming::setWaitsForTest(true);
        QElapsedTimer clock;
        QSignalSpy announced(m_device, &BaseDevice::emitResDefaultSet);
        connect(m_device, &BaseDevice::emitResDefaultSet, this,
                [&clock] { QVERIFY(clock.elapsed() >= KeyboardTiming::DefaultResetMs); });
        clock.start();
        QVERIFY(m_device->resDefaultSet());
        QCOMPARE(announced.size(), 1);
        KeyboardTiming::setWaitsForTest(false);
    }

    // The keyboard goes during the pause after an administrator's restore
    // (let go by the program, or unplugged): the pause ends at once, so the
    // request it belongs to does too.
    void pauseEndsWhenTheKeyboardGoes_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("let go") << false;
        QTest::newRow("unplugged") << true;
    }
    void pauseEndsWhenTheKeyboardGoes()
    {
        QFETCH(bool, unplugged);
        KeyboardTiming::setWaitsForTest(true);
        QElapsedTimer clock;
        clock.start();
        std::atomic<qint64> doneAfter {-1};
        std::thread restore([this, &clock, &doneAfter] {
            m_device->restoreAdminSettings();
            doneAfter = clock.elapsed();
        });
        QTRY_COMPARE(firmware().commands().size(), 1);
        if (unplugged)
            m_keyboard->plugged.device->unplug();
        else
            m_device->markGone();
        restore.join();
        KeyboardTiming::setWaitsForTest(false);
        QVERIFY2(doneAfter < KeyboardTiming::DefaultResetMs / 2, qPrintable(QString::number(doneAfter)));
    }
};

TAVIX_TEST_MAIN(TestKeyBoardSettings)
#include "tst_keyboardsettings.moc"
