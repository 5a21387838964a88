#include "TestMain.h"

#include "Bytes.h"
#include "LogCapture.h"
#include "OpenedKeyboard.h"
#include "keyboard/KeyBoard.h"
#include "keyboard/KeyboardTiming.h"
#include "protocol/CommandId.h"

#include <QtEndian>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

// The simulated keyboard is on its first profile.
constexpr int Profile = 0;
constexpr quint32 RollerOffsets[] = {0x520, 0x530, 0x560, 0x550, 0x540};

// A keyboard whose key-list caches a test can see and set.
class CachedKeyBoard : public KeyBoard
{
public:
    using KeyBoard::KeyBoard;
    QVariantMap cache(int layer) const { return m_keyInfoCache[layer]; }
    void setCache(int layer, const QVariantMap& cache) { m_keyInfoCache[layer] = cache; }
    bool rollerRead() const { return m_keyRollerType; }
};

using KeyWrite = std::function<bool(KeyBoard&, const QVariantMap&)>;

QString at(quint32 address)
{
    return QStringLiteral("0x") + QString::number(address, 16);
}

quint32 keyRecord(int layer, int keyId)
{
    return SimFirmware::keyboardKeyTable(Profile, layer) + 16 * quint32(keyId);
}

quint32 roller(int rollerType)
{
    return SimFirmware::keyboardProfilePage(Profile) + RollerOffsets[rollerType - 1];
}

QString read16(quint32 address)
{
    return "read 16 at " + at(address);
}

QString write16(quint32 address, const QByteArray& record)
{
    return "write 16 at " + at(address) + ": " + QString(record.leftJustified(16, '\0').toHex(' '));
}

QVariantMap keyRequest(int layer, int keyId, int keyType, const QVariantMap& keyInfo, int row = 0)
{
    return {{"ID", row}, {"LayoutID", layer}, {"KeyID", keyId}, {"KeyType", keyType}, {"KeyInfo", keyInfo}};
}

QVariantMap keyRow(int row, int keyId, int keyType, const QVariantMap& keyInfo)
{
    return {{"ID", row}, {"KeyID", keyId}, {"KeyType", keyType}, {"KeyInfo", keyInfo}};
}

QVariantMap keyListRead(const QVariantList& rows)
{
    return KeyBoard::getReturnResults("1", "获取矩阵键值信息成功！", rows);
}

QVariantMap keyListFailed()
{
    return KeyBoard::getReturnResults("0", "获取矩阵键值信息失败！", QVariantList());
}

const QVariantMap SystemSleep {{"KeyCode", 0x82}};
const QVariantMap KeyA {{"KeyCodeList", QVariantList {4}}, {"ModifyKeyList", QVariantList()}, {"SKeyType", 0}};

} // namespace

Q_DECLARE_METATYPE(KeyWrite)

// The key records of a simulated keyboard on its first profile: the key
// lists and their caches, key writes with the Fn rule, roller positions, and
// the requests refused before anything is sent.
class TestKeyBoardKeys : public QObject
{
    Q_OBJECT

private:
    OpenedKeyboard<CachedKeyBoard> m_keyboard;
    CachedKeyBoard* m_device = nullptr;

    SimFirmware& firmware() { return m_keyboard.firmware(); }

private slots:
    void initTestCase() { KeyboardTiming::setWaitsForTest(false); }

    void init()
    {
        QVERIFY(m_keyboard.open());
        m_device = &m_keyboard.device();
        firmware().seedKeyboardProfiles(Profile, {});
        QCOMPARE(m_device->getCurConfig().value("code").toString(), QStringLiteral("1"));
        firmware().writeMemory(keyRecord(1, 10), Bytes::of({3, 0x82}));
        firmware().writeMemory(keyRecord(1, 11), Bytes::of({1, 1, 0, 4}));
    }

    void cleanup() { m_keyboard.close(); }

    void keyList()
    {
        const int first = m_keyboard.requestCount();
        const QVariantList rows {keyRow(0, 10, 3, SystemSleep), keyRow(1, 11, 1, KeyA)};
        QCOMPARE(m_device->getKeyInfoList({10, 11}, 1), keyListRead(rows));
        QCOMPARE(m_keyboard.requestsFrom(first), (QStringList {read16(keyRecord(1, 10)), read16(keyRecord(1, 11))}));
        QCOMPARE(m_device->cache(1), (QVariantMap {{"state", "1"}, {"DataList", rows}}));
    }

    void keyListFailsWhole()
    {
        QVERIFY(m_device->getKeyInfoList({10}, 1).value("code") == "1");
        firmware().failRequest(2, SimFirmware::StatusError);
        QCOMPARE(m_device->getKeyInfoList({10, 11}, 1), keyListFailed());
        QVERIFY(m_device->cache(1).isEmpty());
    }

    // With both cache switches on, the layer answers from its rows.
    void keyListFromCache()
    {
        const QVariantList rows {keyRow(0, 10, 3, SystemSleep)};
        m_device->setCache(1, {{"state", "1"}, {"DataList", rows}});
        QCOMPARE(m_device->getKeyInfoList({11}, 1), keyListRead({keyRow(0, 11, 1, KeyA)}));
    }

    void keyListRefused_data()
    {
        QTest::addColumn<QVariantList>("keyIds");
        QTest::addColumn<int>("layer");
        QTest::newRow("layer 4") << QVariantList {10} << 4;
        QTest::newRow("layer -1") << QVariantList {10} << -1;
        QTest::newRow("key 256") << QVariantList {10, 256} << 1;
        QTest::newRow("key -1") << QVariantList {-1} << 1;
        QTest::newRow("no key") << QVariantList {"Esc"} << 1;
    }

    void keyListRefused()
    {
        QFETCH(QVariantList, keyIds);
        QFETCH(int, layer);
        const int first = m_keyboard.requestCount();
        QCOMPARE(m_device->getKeyInfoList(keyIds, layer), keyListFailed());
        QCOMPARE(m_keyboard.requestCount(), first);
    }

    void writesOneRecord_data()
    {
        QTest::addColumn<KeyWrite>("write");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("keyInfo");
        QTest::addColumn<QByteArray>("record");
        const KeyWrite notCached = [](KeyBoard& k, const QVariantMap& request) { return k.setKeyNotCache(request); };
        const KeyWrite cached = [](KeyBoard& k, const QVariantMap& request) { return k.setKey(request); };
        for (const auto& writer : {std::make_pair("setKeyNotCache", notCached), std::make_pair("setKey", cached)}) {
            QTest::addRow("%s, system key", writer.first)
                << writer.second << 3 << QVariantMap {{"KeyCode", 0x82}} << Bytes::of({3, 0x82});
            QTest::addRow("%s, profile 3", writer.first)
                << writer.second << 9 << QVariantMap {{"KeyCode", 36}, {"Index", 3}} << Bytes::of({9, 0x24, 3});
        }
    }

    // One write of the whole record, nothing read back.
    void writesOneRecord()
    {
        QFETCH(KeyWrite, write);
        QFETCH(int, keyType);
        QFETCH(QVariantMap, keyInfo);
        QFETCH(QByteArray, record);
        QVERIFY(m_device->getKeyInfoList({10, 11}, 1).value("code") == "1");
        firmware().writeMemory(keyRecord(1, 10), QByteArray(16, '\x77'));
        const int first = m_keyboard.requestCount();
        QVERIFY(m_device->canHoldKey(keyRequest(1, 10, keyType, keyInfo)));
        QCOMPARE(m_keyboard.requestCount(), first);
        QVERIFY(write(*m_device, keyRequest(1, 10, keyType, keyInfo)));
        QCOMPARE(m_keyboard.requestsFrom(first), QStringList {write16(keyRecord(1, 10), record)});
        QCOMPARE(firmware().memory(keyRecord(1, 10), 16), record.leftJustified(16, '\0'));
    }

    void fnGoesToEveryLayer()
    {
        const int first = m_keyboard.requestCount();
        QVERIFY(m_device->setKeyNotCache(keyRequest(2, 7, 9, {{"KeyCode", 1}})));
        QStringList expected;
        for (int layer = 0; layer < 4; ++layer)
            expected << write16(keyRecord(layer, 7), Bytes::of({9, 1}));
        QCOMPARE(m_keyboard.requestsFrom(first), expected);
    }

    // The layers before the refused write keep the Fn key, those after it
    // are not written.
    void fnStopsAtTheFirstRefusal()
    {
        LogCapture log(LogCapture::Quiet);
        const QByteArray kept = firmware().memory(keyRecord(2, 7), 16);
        firmware().failRequest(3, SimFirmware::StatusError);
        const int first = m_keyboard.requestCount();
        QVERIFY(!m_device->setKeyNotCache(keyRequest(2, 7, 9, {{"KeyCode", 1}})));
        QCOMPARE(m_keyboard.requestsFrom(first).size(), 3);
        QCOMPARE(firmware().memory(keyRecord(0, 7), 2), Bytes::of({9, 1}));
        QCOMPARE(firmware().memory(keyRecord(1, 7), 2), Bytes::of({9, 1}));
        QCOMPARE(firmware().memory(keyRecord(2, 7), 16), kept);
        QVERIFY(log.texts(QtDebugMsg).contains("setKey Fail Layout 3 FN! false"));
    }

    void failureLines_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QString>("line");
        QTest::newRow("DKS") << 12 << "setKey DKS Fail!  false";
        QTest::newRow("RS") << 13 << "setKey RS Fail!  false";
        QTest::newRow("SOCD") << 14 << "setKey SOCD Fail!  false";
        QTest::newRow("macro") << 8 << "setKey Fail!  false";
    }

    void failureLines()
    {
        QFETCH(int, keyType);
        QFETCH(QString, line);
        LogCapture log(LogCapture::Quiet);
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!m_device->setKeyNotCache(keyRequest(0, 1, keyType, {})));
        QVERIFY(log.texts(QtDebugMsg).contains(line));
    }

    void refusedUnsent_data()
    {
        QTest::addColumn<KeyWrite>("write");
        QTest::addColumn<QVariantMap>("request");
        const KeyWrite notCached = [](KeyBoard& k, const QVariantMap& request) { return k.setKeyNotCache(request); };
        const KeyWrite cached = [](KeyBoard& k, const QVariantMap& request) { return k.setKey(request); };
        const KeyWrite check = [](KeyBoard& k, const QVariantMap& request) { return k.canHoldKey(request); };
        const QVariantMap system {{"KeyCode", 0x82}};
        for (const auto& writer : {std::make_pair("setKeyNotCache", notCached), std::make_pair("setKey", cached),
                                   std::make_pair("canHoldKey", check)}) {
            QTest::addRow("%s, layer 4", writer.first) << writer.second << keyRequest(4, 10, 3, system);
            QTest::addRow("%s, layer -1", writer.first) << writer.second << keyRequest(-1, 10, 3, system);
            QTest::addRow("%s, key 256", writer.first) << writer.second << keyRequest(1, 256, 3, system);
            QTest::addRow("%s, key -1", writer.first) << writer.second << keyRequest(1, -1, 3, system);
            QTest::addRow("%s, type 20", writer.first) << writer.second << keyRequest(1, 10, 20, system);
            QTest::addRow("%s, type 15", writer.first) << writer.second << keyRequest(1, 10, 15, system);
            QTest::addRow("%s, 14 key codes", writer.first)
                << writer.second
                << keyRequest(1, 10, 1,
                              {{"KeyCodeList", QVariantList {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}}});
            QTest::addRow("%s, 65534 repetitions", writer.first)
                << writer.second << keyRequest(1, 10, 8, {{"SKeyType", 1}, {"CycleNumber", 65534}});
        }
        QTest::newRow("setKey, row past the list") << cached << keyRequest(1, 10, 3, system, 2);
        QTest::newRow("setKey, row -1") << cached << keyRequest(1, 10, 3, system, -1);
        QTest::newRow("setKey, row past the list to re-read") << cached << keyRequest(2, 10, 3, system, 2);
    }

    // Nothing is sent, and the cached rows stay as they were.
    void refusedUnsent()
    {
        QFETCH(KeyWrite, write);
        QFETCH(QVariantMap, request);
        QVERIFY(m_device->getKeyInfoList({10, 11}, 1).value("code") == "1");
        const QVariantMap cache = m_device->cache(1);
        const int first = m_keyboard.requestCount();
        QVERIFY(!write(*m_device, request));
        QCOMPARE(m_keyboard.requestCount(), first);
        QCOMPARE(m_device->cache(1), cache);
    }

    // The row takes the caller's map; "ID" and "KeyID" stay.
    void setKeyUpdatesItsRow()
    {
        QVERIFY(m_device->getKeyInfoList({10, 11}, 1).value("code") == "1");
        const QVariantMap combination {{"KeyCodeList", QVariantList {5}}, {"ModifyKeyList", QVariantList {0xE0}}};
        QVERIFY(m_device->setKey(keyRequest(1, 11, 1, combination, 1)));
        const QVariantList rows {keyRow(0, 10, 3, SystemSleep), keyRow(1, 11, 1, combination)};
        QCOMPARE(m_device->cache(1), (QVariantMap {{"state", "1"}, {"DataList", rows}}));
    }

    // An empty layer cache is refilled from the last key-id list first.
    void setKeyRereadsAnEmptyLayer()
    {
        QVERIFY(m_device->getKeyInfoList({10, 11}, 1).value("code") == "1");
        const int first = m_keyboard.requestCount();
        QVERIFY(m_device->setKey(keyRequest(2, 11, 3, SystemSleep, 1)));
        QCOMPARE(m_keyboard.requestsFrom(first),
                 (QStringList {read16(keyRecord(2, 10)), read16(keyRecord(2, 11)),
                               write16(keyRecord(2, 11), Bytes::of({3, 0x82}))}));
        QCOMPARE(m_device->cache(2).value("DataList").toList().size(), 2);
    }

    void setKeyWithoutItsList_data()
    {
        QTest::addColumn<QVariantMap>("cache");
        QTest::addColumn<int>("requests");
        QTest::newRow("re-read refused") << QVariantMap() << 1;
        QTest::newRow("stale") << QVariantMap {{"state", "0"}, {"DataList", QVariantList {keyRow(0, 10, 0, {})}}} << 0;
    }

    // Nothing is written; the layer is left empty, and the next call reads
    // it again.
    void setKeyWithoutItsList()
    {
        QFETCH(QVariantMap, cache);
        QFETCH(int, requests);
        QVERIFY(m_device->getKeyInfoList({10, 11}, 1).value("code") == "1");
        m_device->setCache(1, cache);
        if (requests)
            firmware().failNext(SimFirmware::StatusError);
        const int first = m_keyboard.requestCount();
        QVERIFY(!m_device->setKey(keyRequest(1, 10, 3, SystemSleep)));
        QCOMPARE(m_keyboard.requestCount() - first, requests);
        QVERIFY(m_device->cache(1).isEmpty());
        QVERIFY(m_device->setKey(keyRequest(1, 10, 3, SystemSleep)));
        QCOMPARE(m_keyboard.requestsFrom(first).last(), write16(keyRecord(1, 10), Bytes::of({3, 0x82})));
    }

    // The data thread's read waits for the whole write, re-read included: no
    // request reaches the keyboard while it takes the key record.
    void setKeyHoldsTheDeviceThroughout()
    {
        QVERIFY(m_device->getKeyInfoList({10, 11}, 1).value("code") == "1");
        std::atomic<bool> overlapped {false};
        firmware().onCommand(CommandId::WriteDeviceMemory,
                             [this, &overlapped](const QByteArray& request, const QByteArray& payload) {
                                 const int before = firmware().received().size();
                                 std::this_thread::sleep_for(std::chrono::milliseconds(30));
                                 overlapped = overlapped || firmware().received().size() != before;
                                 firmware().writeMemory(qFromLittleEndian<quint32>(payload.constData() + 1),
                                                        payload.mid(5, payload.at(0)));
                                 return SimFirmware::answer(SimFirmware::StatusOk, request);
                             });
        const int first = m_keyboard.requestCount();
        bool written = false;
        std::thread gui([this, &written] { written = m_device->setKey(keyRequest(3, 10, 3, SystemSleep)); });
        while (m_keyboard.requestCount() == first)
            std::this_thread::yield();
        const QVariantMap sleep = m_device->getSleepTime();
        gui.join();
        QVERIFY(written);
        QCOMPARE(sleep.value("code").toString(), QStringLiteral("1"));
        QVERIFY(!overlapped);
        QCOMPARE(m_keyboard.requestsFrom(first).size(), 4);
        QCOMPARE(firmware().memory(keyRecord(3, 10), 2), Bytes::of({3, 0x82}));
    }

    void rollerList()
    {
        firmware().writeMemory(roller(1), Bytes::of({4, 0, 0, 0, 0, 3}));
        firmware().writeMemory(roller(3), Bytes::of({9, 36, 2}));
        firmware().writeMemory(roller(5), Bytes::of({15, 1, 0xE0, 0, 0, 0, 0, 0, 0xF4, 1, 0, 0, 0, 0, 253}));
        firmware().failRequest(2, SimFirmware::StatusError);
        LogCapture log(LogCapture::Quiet);
        const int first = m_keyboard.requestCount();
        const QVariantMap answer = m_device->getRollerKeyInfoList();
        QStringList reads;
        for (int rollerType = 1; rollerType <= 5; ++rollerType)
            reads << read16(roller(rollerType));
        QCOMPARE(m_keyboard.requestsFrom(first), reads);
        QVERIFY(log.texts(QtDebugMsg).contains("getRollerInfo Fail! RightRoller"));
        const QVariantMap wheel {
            {"MouseKeyList", QVariantList()}, {"X", 0}, {"Y", 0}, {"VerticalRoller", 3}, {"HorizontalRoller", 0}};
        const auto row = [](int keyType, const char* name, const QVariantMap& info) {
            return QVariantMap {{"KeyType", keyType}, {"KeyName", name}, {"KeyInfo", info}, {"keyRollerType", true}};
        };
        QCOMPARE(answer,
                 keyListRead({row(4, "LeftRoller", wheel), row(9, "ForwardRoller", {{"KeyCode", 36}, {"Index", 2}}),
                              row(0, "BackRoller", {{"KeyCode", 0}}), row(15, "ClickRoller", {{"sKeyCode", 253}})}));
    }

    void rollerListUnread()
    {
        firmware().failNext(SimFirmware::StatusError, 5);
        QCOMPARE(m_device->getRollerKeyInfoList(), keyListFailed());
        QVERIFY(!m_device->rollerRead());
    }

    void rollerWrites_data()
    {
        QTest::addColumn<int>("rollerType");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("keyInfo");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QVariantMap>("readBack");
        const QVariantMap mouse {{"MouseKeyList", QVariantList {240}}, {"VerticalRoller", 253}};
        QTest::newRow("knob: wheel steps") << 3 << 4 << mouse << Bytes::of({4, 0, 0, 0, 0, 253})
                                           << QVariantMap {{"MouseKeyList", QVariantList()},
                                                           {"X", 0},
                                                           {"Y", 0},
                                                           {"VerticalRoller", 253},
                                                           {"HorizontalRoller", 0}};
        QTest::newRow("push button: buttons")
            << 5 << 4 << mouse << Bytes::of({4, 1})
            << QVariantMap {{"MouseKeyList", QVariantList {QVariant::fromValue<unsigned char>(240)}},
                            {"X", 0},
                            {"Y", 0},
                            {"VerticalRoller", 0},
                            {"HorizontalRoller", 0}};
        QTest::newRow("zoom") << 1 << 15 << QVariantMap {{"verRoller", 253}}
                              << Bytes::of({15, 1, 0xE0, 0, 0, 0, 0, 0, 0xF4, 1, 0, 0, 0, 0, 253})
                              << QVariantMap {{"sKeyCode", 253}};
        QTest::newRow("profile switch") << 2 << 9 << QVariantMap {{"KeyCode", 36}, {"Index", 3}}
                                        << Bytes::of({9, 36, 3}) << QVariantMap {{"KeyCode", 36}, {"Index", 3}};
    }

    // The record of the position alone, read back as written.
    void rollerWrites()
    {
        QFETCH(int, rollerType);
        QFETCH(int, keyType);
        QFETCH(QVariantMap, keyInfo);
        QFETCH(QByteArray, record);
        QFETCH(QVariantMap, readBack);
        const int first = m_keyboard.requestCount();
        QVERIFY(m_device->setRollerKey({{"RollerType", rollerType}, {"KeyType", keyType}, {"KeyInfo", keyInfo}}));
        QCOMPARE(m_keyboard.requestsFrom(first), QStringList {write16(roller(rollerType), record)});
        const QVariantList rows = m_device->getRollerKeyInfoList().value("DataList").toList();
        QCOMPARE(rows.at(rollerType - 1).toMap().value("KeyInfo").toMap(), readBack);
    }

    void rollerRefused_data()
    {
        QTest::addColumn<int>("rollerType");
        QTest::addColumn<int>("keyType");
        QTest::newRow("position 0") << 0 << 4;
        QTest::newRow("position 6") << 6 << 4;
        QTest::newRow("disabled") << 1 << 0;
        QTest::newRow("scroll") << 1 << 6;
        QTest::newRow("type 16") << 1 << 16;
    }

    void rollerRefused()
    {
        QFETCH(int, rollerType);
        QFETCH(int, keyType);
        const int first = m_keyboard.requestCount();
        QVERIFY(
            !m_device->setRollerKey({{"RollerType", rollerType}, {"KeyType", keyType}, {"KeyInfo", QVariantMap()}}));
        QCOMPARE(m_keyboard.requestCount(), first);
    }

    void rollerWriteRefusedByTheKeyboard()
    {
        LogCapture log(LogCapture::Quiet);
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!m_device->setRollerKey({{"RollerType", 1}, {"KeyType", 3}, {"KeyInfo", SystemSleep}}));
        QVERIFY(log.texts(QtDebugMsg).contains("setRollerKey Fail!  false"));
    }
};

TAVIX_TEST_MAIN(TestKeyBoardKeys)
#include "tst_keyboardkeys.moc"
