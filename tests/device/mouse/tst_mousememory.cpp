#include "TestMain.h"

#include "Bytes.h"
#include "LogCapture.h"
#include "OpenedMouse.h"
#include "mouse/MouseTiming.h"
#include "protocol/CommandId.h"

#include <QElapsedTimer>

#include <chrono>
#include <future>
#include <memory>

namespace {

const QString Model = QStringLiteral("Vantri V2");

// The memory request after the command's template: [count][address LE32][data].
QByteArray memoryRequest(int count, quint32 address, const QByteArray& data = QByteArray())
{
    return Bytes::of({count}) + Bytes::le32(address) + data;
}

// Whether another thread gets the device lock while the signal is delivered:
// signals must go out once the lock is released.
bool lockFreeDuring(Mouse& mouse)
{
    auto other = std::async(std::launch::async, [&mouse] { return mouse.getConfigName(0); });
    return other.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
}

// A chip class that keeps two configurations elsewhere and moves its key
// records with the selected one.
class TwoConfigurationMouse : public ProbeMouse
{
public:
    TwoConfigurationMouse(const QString& name, const QString& connectType)
        : ProbeMouse(name, connectType)
    {
        m_maxConfigNum = 2;
        m_configStride = 0x800;
        m_mouseAddresses.configBases[0] = 0x200;
        m_mouseAddresses.configBases[1] = 0xA00;
    }

    void getCurConfigAdd(int configuration) override
    {
        ProbeMouse::getCurConfigAdd(configuration);
        m_mouseAddresses.currentConfigBase = m_mouseAddresses.configBases[std::size_t(configuration - 1)];
        m_mouseAddresses.keys[0] = m_mouseAddresses.currentConfigBase;
    }
};

} // namespace

// The mouse base's memory model: its map, its exchanges per connection, its
// version, battery, capability and reset operations.
class TestMouseMemory : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedMouse> m_mouse;

    void plug(const QString& connectType)
    {
        m_mouse = std::make_unique<OpenedMouse>(Model, connectType);
        QVERIFY(m_mouse->open());
    }
    ProbeMouse& device() { return m_mouse->device; }
    SimFirmware& firmware() { return m_mouse->firmware(); }
    // The memory requests since the test began, after their template.
    QList<QByteArray> sentMemoryRequests() { return m_mouse->sentMemoryRequests(); }

private slots:
    void initTestCase() { MouseTiming::setForTest(MouseTiming {0}); }
    void cleanupTestCase() { MouseTiming::setForTest(MouseTiming {}); }
    void cleanup() { m_mouse.reset(); }

    // The base's layout and the device-base entries and counts a mouse has,
    // reported without a device.
    void layoutWithoutDevice()
    {
        ProbeMouse mouse(Model, QStringLiteral("wired"));
        QCOMPARE(mouse.mouseAddresses().configBases[5], 0x1A00u);
        QCOMPARE(mouse.mouseAddresses().keys[7], 0x624u);
        QCOMPARE(mouse.mouseAddresses().lowPowerSwitch, 0x8D8u);
        const QVariantMap limits {{"MaxConfigNum", 1},       {"MaxMacroNum", 12},      {"MaxMacroBufLen", 4096},
                                  {"MaxLightNum", 15},       {"PhysicalTravel", 350},  {"Grade", 255},
                                  {"MaxTriggerTravel", 330}, {"MinTriggerTravel", 10}, {"RTMaxGrade", 200},
                                  {"RTMinGrade", 1}};
        QCOMPARE(mouse.getSupportParaInfo(),
                 BaseDevice::getReturnResults("1", "获取设备支持的最大参数信息成功！", limits));
        QVERIFY(!mouse.inFirmwareUpgrade(1));
    }

    // The operations use the entries a chip class set, at the time they run.
    void chipClassLayout()
    {
        SimHidBackend backend;
        SimMouse plugged(backend, Model, QStringLiteral("wired"));
        TwoConfigurationMouse mouse(Model, QStringLiteral("wired"));
        QVERIFY(openAndWait(mouse, plugged.path()));
        QVERIFY(mouse.setConfigName(1, "Game"));
        QCOMPARE(plugged.firmware.memory(0x200 + 0x800 + 0xF0, 4), QByteArray("Game"));
        QVERIFY(mouse.setCurConfig(1));
        QCOMPARE(mouse.mouseAddresses().keys[0], 0xA00u);
        QCOMPARE(mouse.getSupportParaInfo().value("DataMap").toMap().value("MaxConfigNum"), QVariant(2));
    }

    // The product id lies at 0x4 in a mouse, not where a keyboard keeps it.
    void productId()
    {
        plug("wired");
        QCOMPARE(device().getDevicePid().value("DataMap").toMap().value("mousePid").toInt(), 0x501C);
        QCOMPARE(sentMemoryRequests(), QList<QByteArray> {memoryRequest(4, 0x4)});
    }

    void wordRead_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::newRow("cable") << "wired";
        QTest::newRow("receiver") << "wireless";
        QTest::newRow("Bluetooth LE") << "ble";
    }

    void wordRead()
    {
        QFETCH(QString, connectType);
        plug(connectType);
        QByteArray word;
        QVERIFY(device().readRecord(device().mouseAddresses().returnRate, 4, 4, &word));
        QCOMPARE(word, Bytes::of({0x01, 0, 0x01, 0}));
        const SimFirmware::Received request = m_mouse->memoryRequests().last();
        const QByteArray head = device().commandTemplate(CommandId::ReadDeviceMemory);
        QVERIFY(request.bytes.startsWith(head));
        QCOMPARE(request.bytes.mid(head.size()), memoryRequest(4, 0x880));
    }

    // Long records travel in pieces: Bluetooth LE replies carry less.
    void recordPieces_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("wiredPiece");
        QTest::addColumn<QList<int>>("pieces");
        QTest::newRow("key table, cable") << "wired" << 60 << 20 << QList<int> {20, 20, 20};
        QTest::newRow("key table, Bluetooth LE") << "ble" << 60 << 20 << QList<int> {12, 12, 12, 12, 12};
        QTest::newRow("DPI record, cable") << "wired" << 20 << 20 << QList<int> {20};
        QTest::newRow("DPI record, Bluetooth LE") << "ble" << 20 << 20 << QList<int> {12, 8};
        QTest::newRow("Y DPI record, Bluetooth LE") << "ble" << 16 << 16 << QList<int> {12, 4};
    }

    void recordPieces()
    {
        QFETCH(QString, connectType);
        QFETCH(int, length);
        QFETCH(int, wiredPiece);
        QFETCH(QList<int>, pieces);
        plug(connectType);
        constexpr quint32 Address = 0x600;
        QByteArray record;
        for (int i = 0; i < length; ++i)
            record.append(char(0x40 + i));

        QVERIFY(device().writeRecord(Address, record, wiredPiece));
        QCOMPARE(firmware().memory(Address, length), record);
        QByteArray read;
        QVERIFY(device().readRecord(Address, length, wiredPiece, &read));
        QCOMPARE(read, record);

        QList<QByteArray> expected;
        int offset = 0;
        for (int piece : pieces) {
            expected.append(memoryRequest(piece, Address + quint32(offset), record.mid(offset, piece)));
            offset += piece;
        }
        offset = 0;
        for (int piece : pieces) {
            expected.append(memoryRequest(piece, Address + quint32(offset)));
            offset += piece;
        }
        const QList<QByteArray> sent = sentMemoryRequests();
        QCOMPARE(sent.size(), expected.size());
        for (int i = 0; i < sent.size(); ++i)
            QVERIFY2(sent[i].startsWith(expected[i]), qPrintable(QString::number(i)));
    }

    // A record read stops at the first refused piece and keeps nothing of it.
    void refusedPiece()
    {
        plug("ble");
        firmware().onCommand(CommandId::ReadDeviceMemory, [this](const QByteArray& request, const QByteArray&) {
            const bool second = m_mouse->memoryRequests().size() == 2;
            return SimFirmware::answer(second ? SimFirmware::StatusError : SimFirmware::StatusOk, request);
        });
        QByteArray record;
        QVERIFY(!device().readRecord(0x600, 60, 20, &record));
        QCOMPARE(m_mouse->memoryRequests().size(), 2);
    }

    // The three write shapes on the word 11 22 33 44: the request, and the
    // word the device keeps (it fills what a request leaves out with 0).
    void wordWrites_data()
    {
        QTest::addColumn<int>("shape"); // 0 read-modify-write, 1 partial word, 2 single byte
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<int>("reads");
        const QByteArray rewritten = Bytes::of({0x11, 0x22, 0x99, 0x44});
        const QByteArray partial = Bytes::of({0x11, 0x22, 0x99, 0});
        QTest::newRow("read-modify-write") << 0 << memoryRequest(4, 0x8E8, rewritten) << rewritten << 1;
        QTest::newRow("partial word") << 1 << memoryRequest(4, 0x8E8, partial) << partial << 1;
        QTest::newRow("single byte") << 2 << memoryRequest(4, 0x8E8, Bytes::of({0x99})) << Bytes::of({0x99, 0, 0, 0})
                                     << 0;
    }

    void wordWrites()
    {
        QFETCH(int, shape);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, kept);
        QFETCH(int, reads);
        plug("wired");
        constexpr quint32 Address = 0x8E8;
        constexpr auto Entry = &MouseMemoryMap::leftTrigger;
        firmware().writeMemory(Address, Bytes::of({0x11, 0x22, 0x33, 0x44}));
        const ProbeMouse::SetterLog log {"probe Fail 0! ", "probe Fail! "};
        const bool done = shape == 0 ? device().rewriteWord(Entry, 2, 0x99, ProbeMouse::KeepWord, log)
            : shape == 1 ? device().rewriteWord(Entry, 2, 0x99, ProbeMouse::KeepByte0 | ProbeMouse::KeepByte1, log)
                         : device().writeWordByte(Entry, 0x99);
        QVERIFY(done);
        QCOMPARE(firmware().memory(Address, 4), kept);
        const QList<QByteArray> requests = sentMemoryRequests();
        QCOMPARE(requests.size(), reads + 1);
        QCOMPARE(requests.last(), sent);
    }

    // A read the mouse refuses or leaves unanswered ends a setter before any
    // write, with its read line in the log.
    void refusedReadWritesNothing_data()
    {
        QTest::addColumn<int>("status"); // -1: no answer
        QTest::newRow("error status") << 3;
        QTest::newRow("no answer") << -1;
    }

    void refusedReadWritesNothing()
    {
        QFETCH(int, status);
        plug("wired");
        constexpr quint32 Address = 0x8C2;
        if (status < 0)
            m_mouse->plugged.device->queueReply(SimReply {});
        else
            firmware().failNext(quint8(status));
        LogCapture log(LogCapture::Quiet);
        QVERIFY(!device().rewriteWord(&MouseMemoryMap::sleepTime, 0, 0x55, ProbeMouse::KeepWord,
                                      {"probe Fail 0! ", "probe Fail! "}));
        QCOMPARE(firmware().memory(Address, 1), Bytes::of({10}));
        QCOMPARE(m_mouse->plugged.device->writes().size(), 1);
        QVERIFY(log.texts(QtDebugMsg).contains("probe Fail 0!  false"));
    }

    void battery_data()
    {
        QTest::addColumn<int>("status"); // -1: no answer
        QTest::addColumn<QString>("logLine");
        QTest::newRow("level capped") << 1 << QString();
        QTest::newRow("time-out") << 2 << "getElectricity TIMEOUT:2";
        QTest::newRow("error") << 3 << "getElectricity Error! 3";
        QTest::newRow("no answer") << -1 << "getElectricity Fail! 0";
    }

    void battery()
    {
        QFETCH(int, status);
        QFETCH(QString, logLine);
        plug("wired");
        firmware().answerWith(CommandId::Battery, Bytes::of({2, 150}));
        if (status < 0)
            m_mouse->plugged.device->queueReply(SimReply {});
        else if (status != 1)
            firmware().failNext(quint8(status));
        QSignalSpy levels(&device(), &BaseDevice::emitBattreyChange);
        QList<bool> unlocked;
        connect(&device(), &BaseDevice::emitCustomChange, this, [&] { unlocked.append(lockFreeDuring(device())); });
        LogCapture log(LogCapture::Quiet);

        QCOMPARE(device().getElectricity(), logLine.isEmpty());
        if (!logLine.isEmpty()) {
            QVERIFY(levels.isEmpty() && unlocked.isEmpty());
            QVERIFY(log.texts(QtDebugMsg).contains(logLine));
            return;
        }
        QCOMPARE(levels.first().first().toString(), QStringLiteral("100"));
        QCOMPARE(unlocked, QList<bool> {true});
    }

    // The caches, the DPI levels among them, are forgotten whatever the mouse
    // answered; the signal goes out, unlocked, only for a reset the mouse
    // accepted.
    void factoryReset_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }

    void factoryReset()
    {
        QFETCH(bool, accepted);
        plug("wired");
        QCOMPARE(device().getDPIListInfo().value("code").toString(), QStringLiteral("1"));
        QVERIFY(!device().cachedDpiList().isEmpty());
        device().cacheSettings(0, 3, 2);
        if (!accepted)
            firmware().failNext(SimFirmware::StatusError);
        QList<bool> unlocked;
        connect(&device(), &BaseDevice::emitResDefaultSet, this, [&] { unlocked.append(lockFreeDuring(device())); });

        const int sent = firmware().commands().size();
        QCOMPARE(device().resDefaultSet(), accepted);
        QCOMPARE(firmware().commands().at(sent), CommandId::FactoryReset);
        QCOMPARE(unlocked, accepted ? QList<bool> {true} : QList<bool> {});
        QCOMPARE(device().getCurConfigRecord(), -1);
        QCOMPARE(device().cachedDpiLevel(), -1);
        QCOMPARE(device().cachedReturnRate(), -1);
        QVERIFY(device().cachedDpiList().isEmpty());
    }

    // The mouse gets its time to reload; others may use the device meanwhile.
    void factoryResetWaits()
    {
        MouseTiming::setForTest(MouseTiming {});
        plug("wired");
        QElapsedTimer clock;
        clock.start();
        auto reset = std::async(std::launch::async, [this] { return device().resDefaultSet(); });
        QTRY_VERIFY(!firmware().commands().isEmpty());
        QCOMPARE(device().getConfigName(0), QStringLiteral("Factory Config"));
        QVERIFY(clock.elapsed() < MouseTiming::DefaultResetSettleMs);
        QVERIFY(reset.get());
        QVERIFY(clock.elapsed() >= MouseTiming::DefaultResetSettleMs);
        MouseTiming::setForTest(MouseTiming {0});
    }
};

TAVIX_TEST_MAIN(TestMouseMemory)
#include "tst_mousememory.moc"
