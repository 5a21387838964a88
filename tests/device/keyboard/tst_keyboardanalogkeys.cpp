#include "TestMain.h"

#include "KeyboardFactoryImage.h"
#include "OpenedModel.h"
#include "keyboard/KeyBoard.h"
#include "keyboard/KeyboardTiming.h"
#include "keyboard/TriggerRecord.h"

#include <QElapsedTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

const QString Keyboard = QStringLiteral("Morvi HE87");
// The keyboard is on its first profile: the trigger table and the global
// block of that profile's page.
constexpr quint32 Table = 0x10002100;
constexpr quint32 Slot9 = Table + 9 * 8;
constexpr quint32 GlobalBlock = 0x1000208C;
constexpr quint32 PresetArea = 0x10002090;
constexpr quint32 ShakePrimary = 0x1001E3CC;
constexpr quint32 ShakeCopy = 0x100003CC;

// Slot 9: travel 150, sensitivities 20 and 30, continuous rapid trigger on,
// rapid trigger off, dead zone 12, and three bytes of the firmware's own.
const QByteArray Record9 = QByteArray::fromHex("96 50 e0 41 0c aa bb cc");

QString at(quint32 address)
{
    return QStringLiteral("0x") + QString::number(address, 16);
}

QString write(quint32 address, const char* hex)
{
    return QStringLiteral("write 8 at %1: %2").arg(at(address), QLatin1String(hex));
}

QVariantMap recordMap(uint travel, uint press, uint release, uint continuous, uint rapid, int deadZone)
{
    return {{"TTravel", travel},       {"PSensitivity", press}, {"RSensitivity", release},
            {"CRTSwitch", continuous}, {"RTSwitch", rapid},     {"DeadZone", deadZone}};
}

const QVariantMap Map9 = recordMap(150, 20, 30, 1, 0, 12);

QVariantMap recordAt(const QByteArray& table, int slot)
{
    return TriggerRecord::decode(reinterpret_cast<const unsigned char*>(table.constData()) + slot * 8).toMap();
}

// Shows what the trigger cache holds.
class CacheView : public KeyBoard
{
public:
    using KeyBoard::KeyBoard;
    QVariantList cached() const { return m_triggerInfoCache.value("DataList").toList(); }
    bool cacheEmpty() const { return m_triggerInfoCache.isEmpty(); }
};

using Call = std::function<bool(KeyBoard&)>;

QByteArray shake(int a, int w, int s, int d)
{
    QByteArray bytes;
    for (int value : {a, w, s, d})
        bytes.append(char(value)).append('\0');
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Call)

// The analog keys of a simulated magnetic-switch keyboard: trigger records
// read, cached, edited and written; the global presets; the WASD anti-shake.
class TestKeyBoardAnalogKeys : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedDevice<CacheView>> m_keyboard;
    CacheView* m_device = nullptr;
    int m_first = 0;

    SimFirmware& firmware() { return m_keyboard->firmware(); }
    // The memory requests since the test began.
    QStringList requests() { return firmware().memoryRequests().mid(m_first); }
    void restartLog() { m_first = firmware().memoryRequests().size(); }

    void readIntoCache(const QVariantList& keySlots)
    {
        QCOMPARE(m_device->getTriggerInfoList(keySlots).value("code").toString(), QString("1"));
        restartLog();
    }

private slots:
    void initTestCase() { KeyboardTiming::setWaitsForTest(false); }

    void init()
    {
        m_keyboard = std::make_unique<OpenedDevice<CacheView>>(Keyboard, QStringLiteral("wired"));
        m_device = &m_keyboard->device;
        QVERIFY(m_keyboard->open());
        firmware().seedKeyboardProfiles(0, {});
        firmware().writeMemory(Slot9, Record9);
        QCOMPARE(m_device->getCurConfig().value("code").toString(), QString("1"));
        restartLog();
    }

    void cleanup() { m_keyboard.reset(); }

    // 44 reads of three records whatever is asked; the slots come in the
    // order asked, as often as asked, and become the cache.
    void readsSlotsAsAsked()
    {
        const QVariantMap result = m_device->getTriggerInfoList({9, 9});
        QCOMPARE(result, KeyBoard::getReturnResults("1", "获取触发参数信息成功！", QVariantList {Map9, Map9}));
        const QStringList sent = requests();
        QCOMPARE(sent.size(), 44);
        for (int block = 0; block < 44; ++block)
            QCOMPARE(sent[block], QStringLiteral("read 24 at ") + at(Table + quint32(block) * 24));
        QCOMPARE(m_device->cached(), (QVariantList {Map9, Map9}));
    }

    // The whole table for a profile export; it leaves no cache behind, so
    // the travel page's editors wait for its next read.
    void readsWholeTable()
    {
        firmware().writeMemory(Table + 131 * 8, QByteArray::fromHex("01 00 00 80 ff"));
        readIntoCache({9});
        const QVariantList table = m_device->getTriggerInfoList().value("DataList").toList();
        QCOMPARE(table.size(), 132);
        // Slot 0 as the keyboard left the factory.
        using Factory = KeyboardFactoryImage;
        QCOMPARE(table[0].toMap(),
                 recordMap(Factory::Travel, Factory::Sensitivity, Factory::Sensitivity, 0, 0, Factory::DeadZone));
        QCOMPARE(table[9].toMap(), Map9);
        QCOMPARE(table[131].toMap(), recordMap(1, 0, 0, 0, 1, 255));
        QVERIFY(m_device->cacheEmpty());
        restartLog();
        QVERIFY(!m_device->setTriggerTravel({{0, 9}}, 100));
        QVERIFY(requests().isEmpty());
    }

    // A fault on read 11 ends the read: no list, no cache, and the editors
    // send nothing.
    void failedReadEmptiesTheCache()
    {
        readIntoCache({9});
        firmware().failRequest(11, SimFirmware::StatusError);
        QCOMPARE(m_device->getTriggerInfoList({9}),
                 KeyBoard::getReturnResults("0", "获取触发参数信息失败！", QVariantList()));
        QCOMPARE(requests().size(), 11);
        QVERIFY(m_device->cacheEmpty());
        QVERIFY(!m_device->setTriggerTravel({{0, 9}}, 100));
        QCOMPARE(requests().size(), 11);
    }

    void refusedSlotsReadNothing_data()
    {
        QTest::addColumn<QVariantList>("keySlots");
        QTest::newRow("132") << QVariantList {9, 132};
        QTest::newRow("-1") << QVariantList {-1};
        QTest::newRow("no number") << QVariantList {"W"};
    }

    void refusedSlotsReadNothing()
    {
        QFETCH(QVariantList, keySlots);
        readIntoCache({9});
        QCOMPARE(m_device->getTriggerInfoList(keySlots).value("code").toString(), QString("0"));
        QVERIFY(requests().isEmpty());
        QVERIFY(m_device->cacheEmpty());
    }

    // An empty read is a valid, empty cache: an empty edit then succeeds.
    void emptyList()
    {
        QCOMPARE(m_device->getTriggerInfoList({}),
                 KeyBoard::getReturnResults("1", "获取触发参数信息成功！", QVariantList()));
        restartLog();
        QVERIFY(m_device->setDeadZone({}, 10));
        QVERIFY(requests().isEmpty());
    }

    void cachedEditors_data()
    {
        QTest::addColumn<Call>("edit");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QVariantMap>("cached");
        QTest::newRow("travel, rapid trigger on") << Call([](KeyBoard& k) {
            return k.setTriggerTravel({{1, 9}}, 120);
        }) << write(Slot9, "78 50 e0 c1 0c ff ff ff")
                                                  << recordMap(120, 20, 30, 1, 1, 12);
        QTest::newRow("continuous rapid trigger off") << Call([](KeyBoard& k) {
            return k.setContRapidTrigger({{1, 9}}, 0);
        }) << write(Slot9, "96 50 e0 01 0c 00 00 00") << recordMap(150, 20, 30, 0, 0, 12);
        QTest::newRow("sensitivity, continuous on") << Call([](KeyBoard& k) {
            return k.setSensitivity({{1, 9}}, 40, 50);
        }) << write(Slot9, "96 a0 20 43 0c 00 00 00")
                                                    << recordMap(150, 40, 50, 1, 0, 12);
        QTest::newRow("dead zone") << Call([](KeyBoard& k) {
            return k.setDeadZone({{1, 9}}, 200);
        }) << write(Slot9, "96 50 e0 41 c8 00 00 00")
                                   << recordMap(150, 20, 30, 1, 0, 200);
    }

    // Each editor takes the other fields from the cache, and the cache keeps
    // what was written.
    void cachedEditors()
    {
        QFETCH(Call, edit);
        QFETCH(QString, sent);
        QFETCH(QVariantMap, cached);
        readIntoCache({7, 9});
        const QVariant slot7 = m_device->cached().at(0);
        QVERIFY(edit(*m_device));
        QCOMPARE(requests(), QStringList {sent});
        QCOMPARE(m_device->cached(), (QVariantList {slot7, cached}));
    }

    // After a travel edit the cached rapid-trigger bit is the keyboard's, so
    // the next edit does not switch it off again.
    void editsBuildOnEachOther()
    {
        readIntoCache({9});
        QVERIFY(m_device->setTriggerTravel({{0, 9}}, 120));
        QVERIFY(m_device->setContRapidTrigger({{0, 9}}, 0));
        QCOMPARE(requests().last(), write(Slot9, "78 50 e0 81 0c 00 00 00"));
    }

    void refusedEdits_data()
    {
        QTest::addColumn<Call>("edit");
        QTest::newRow("travel 1100") << Call([](KeyBoard& k) { return k.setTriggerTravel({{0, 9}}, 1100); });
        QTest::newRow("travel -1") << Call([](KeyBoard& k) { return k.setTriggerTravel({{0, 9}}, -1); });
        QTest::newRow("slot 140") << Call([](KeyBoard& k) { return k.setTriggerTravel({{0, 9}, {1, 140}}, 120); });
        QTest::newRow("slot -1") << Call([](KeyBoard& k) { return k.setDeadZone({{0, -1}}, 10); });
        QTest::newRow("position 2 of 2") << Call([](KeyBoard& k) { return k.setDeadZone({{0, 9}, {2, 9}}, 10); });
        QTest::newRow("press 1024") << Call([](KeyBoard& k) { return k.setSensitivity({{0, 9}}, 1024, 10); });
        QTest::newRow("release -1") << Call([](KeyBoard& k) { return k.setSensitivity({{0, 9}}, 10, -1); });
        QTest::newRow("dead zone 256") << Call([](KeyBoard& k) { return k.setDeadZone({{0, 9}}, 256); });
        QTest::newRow("continuous 2") << Call([](KeyBoard& k) { return k.setContRapidTrigger({{0, 9}}, 2); });
    }

    void refusedEdits()
    {
        QFETCH(Call, edit);
        readIntoCache({9, 9});
        QVERIFY(!edit(*m_device));
        QVERIFY(requests().isEmpty());
        QCOMPARE(m_device->cached(), (QVariantList {Map9, Map9}));
    }

    // The keys written before a refused write stay written and cached.
    void failedCachedWrite()
    {
        firmware().writeMemory(Table + 10 * 8, Record9);
        readIntoCache({9, 10});
        firmware().failRequest(2, SimFirmware::StatusError);
        QVERIFY(!m_device->setDeadZone({{0, 9}, {1, 10}}, 99));
        const QStringList sent = requests();
        QCOMPARE(sent.size(), 2);
        const int written = sent[0].startsWith("write 8 at " + at(Slot9)) ? 0 : 1;
        const QVariantList cached = m_device->cached();
        QCOMPARE(cached[written].toMap().value("DeadZone").toInt(), 99);
        QCOMPARE(cached[1 - written].toMap(), Map9);
    }

    // A switch forgets the records cached, and the next edit reads the new
    // profile's record first.
    void profileSwitch()
    {
        readIntoCache({9});
        QVERIFY(m_device->setCurConfig(2));
        for (const QVariant& record : m_device->cached())
            QVERIFY(!record.isValid());
        restartLog();
        QVERIFY(m_device->setTriggerTravel({{0, 9}}, 100));
        QCOMPARE(requests().first(), "read 8 at " + at(SimFirmware::keyboardProfilePage(2) + 0x100 + 9 * 8));
    }

    // A read of the current profile that gets no answer moves nothing: the
    // records read next are still the profile's the keyboard was in.
    void failedProfileReadMovesNothing()
    {
        QVERIFY(m_device->setCurConfig(2));
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(m_device->getCurConfig().value("code").toString(), QString("0"));
        QCOMPARE(m_device->getCurConfigRecord(), 2);
        restartLog();
        m_device->getTriggerInfoList({9});
        QCOMPARE(requests().first(), "read 24 at " + at(SimFirmware::keyboardProfilePage(2) + 0x100));
    }

    // A switch the keyboard makes, reported or found by a read of its
    // current profile, forgets the records of the profile left: the next
    // edit reads the key's record in the new profile and writes that key
    // alone, the others keep their own records.
    void deviceProfileSwitch_data()
    {
        QTest::addColumn<bool>("reported");
        QTest::newRow("reported") << true;
        QTest::newRow("found by a read") << false;
    }
    void deviceProfileSwitch()
    {
        QFETCH(bool, reported);
        const quint32 newTable = SimFirmware::keyboardProfilePage(1) + (Table - SimFirmware::keyboardProfilePage(0));
        const QByteArray newRecord9 = QByteArray::fromHex("20 30 40 01 05 00 00 00");
        const QByteArray newRecord10 = QByteArray::fromHex("21 31 41 02 06 00 00 00");
        firmware().writeMemory(newTable + 9 * 8, newRecord9);
        firmware().writeMemory(newTable + 10 * 8, newRecord10);
        readIntoCache({9, 10});
        const QByteArray oldTable = firmware().memory(Table, 132 * 8);
        const QByteArray before = firmware().memory(newTable, 132 * 8);

        if (reported) {
            m_device->receiveReport(QByteArray::fromHex("07 01 01 00 00 00 00 01 50"));
        } else {
            firmware().writeMemory(SimFirmware::KeyboardProfileSelection, QByteArray::fromHex("A5 01 01 07"));
            QCOMPARE(m_device->getCurConfig().value("code").toString(), QString("1"));
        }
        QVERIFY(m_device->setTriggerTravel({{0, 9}}, 120));

        const QByteArray after = firmware().memory(newTable, 132 * 8);
        QCOMPARE(firmware().memory(Table, 132 * 8), oldTable);
        for (int slot = 0; slot < 132; ++slot) {
            if (slot != 9)
                QCOMPARE(after.mid(slot * 8, 8), before.mid(slot * 8, 8));
        }
        const QVariantMap written = recordAt(after, 9);
        QVariantMap wanted = recordAt(newRecord9, 0);
        wanted.insert("TTravel", 120);
        wanted.insert("RTSwitch", 1);
        QCOMPARE(written, wanted);
    }

    void storedEditors_data()
    {
        QTest::addColumn<Call>("edit");
        QTest::addColumn<QString>("sent");
        QTest::newRow("travel") << Call([](KeyBoard& k) {
            return k.setTriggerTravelNoCache({QVariantMap {{"ID", 9}, {"TTravel", 120}}});
        }) << write(Slot9, "78 50 e0 c1 0c aa bb cc");
        QTest::newRow("continuous") << Call([](KeyBoard& k) {
            return k.setContRapidTriggerNoCache({QVariantMap {{"ID", 9}, {"CRTSwitch", 0}}});
        }) << write(Slot9, "96 50 e0 01 0c aa bb cc");
        QTest::newRow("sensitivity") << Call([](KeyBoard& k) {
            return k.setSensitivityNoCache({QVariantMap {{"ID", 9}, {"PSensitivity", 40}, {"RSensitivity", 50}}});
        }) << write(Slot9, "96 a0 20 43 0c aa bb cc");
        QTest::newRow("dead zone") << Call([](KeyBoard& k) {
            return k.setDeadZoneNoCache({QVariantMap {{"ID", 9}, {"DeadZone", 200}}});
        }) << write(Slot9, "96 50 e0 41 c8 aa bb cc");
    }

    // Read, one field group changed, written back; the cache is not touched.
    void storedEditors()
    {
        QFETCH(Call, edit);
        QFETCH(QString, sent);
        readIntoCache({9});
        QVERIFY(edit(*m_device));
        QCOMPARE(requests(), (QStringList {"read 8 at " + at(Slot9), sent}));
        QCOMPARE(m_device->cached(), QVariantList {Map9});
    }

    void refusedStoredEdits_data()
    {
        QTest::addColumn<QVariantList>("keys");
        QTest::newRow("empty") << QVariantList();
        QTest::newRow("slot 132") << QVariantList {QVariantMap {{"ID", 132}, {"TTravel", 10}}};
        QTest::newRow("no slot") << QVariantList {QVariantMap {{"TTravel", 10}}};
        QTest::newRow("second travel 1100")
            << QVariantList {QVariantMap {{"ID", 9}, {"TTravel", 10}}, QVariantMap {{"ID", 10}, {"TTravel", 1100}}};
    }

    void refusedStoredEdits()
    {
        QFETCH(QVariantList, keys);
        QVERIFY(!m_device->setTriggerTravelNoCache(keys));
        QVERIFY(requests().isEmpty());
    }

    void failedStoredEdits_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<int>("sent");
        QTest::newRow("second read") << 3 << 3;
        QTest::newRow("second write") << 4 << 4;
    }

    // The first key stays written.
    void failedStoredEdits()
    {
        QFETCH(int, failing);
        QFETCH(int, sent);
        firmware().failRequest(failing, SimFirmware::StatusError);
        QVERIFY(!m_device->setDeadZoneNoCache(
            {QVariantMap {{"ID", 9}, {"DeadZone", 1}}, QVariantMap {{"ID", 10}, {"DeadZone", 1}}}));
        QCOMPARE(requests().size(), sent);
        QCOMPARE(firmware().memory(Slot9 + 4, 1), QByteArray(1, '\1'));
    }

    // Position i goes to slot i; missing keys are 0; the cache stays.
    void writesWholeList()
    {
        readIntoCache({9});
        QVERIFY(m_device->setTriggerInfoList({recordMap(1023, 1023, 1023, 1, 1, 255), QVariantMap {{"TTravel", 40}}}));
        QCOMPARE(requests(),
                 (QStringList {write(Table, "ff ff ff ff ff 00 00 00"), write(Table + 8, "28 00 00 00 00 00 00 00")}));
        QCOMPARE(m_device->cached(), QVariantList {Map9});
    }

    void refusedLists_data()
    {
        QTest::addColumn<QVariantList>("records");
        QTest::newRow("empty") << QVariantList();
        QVariantList tooMany;
        for (int slot = 0; slot <= 132; ++slot)
            tooMany.append(Map9);
        QTest::newRow("133 records") << tooMany;
        QTest::newRow("second travel 1100") << QVariantList {Map9, QVariantMap {{"TTravel", 1100}}};
    }

    void refusedLists()
    {
        QFETCH(QVariantList, records);
        QVERIFY(!m_device->setTriggerInfoList(records));
        QVERIFY(requests().isEmpty());
    }

    void failedListWrite()
    {
        firmware().failRequest(2, SimFirmware::StatusError);
        QVERIFY(!m_device->setTriggerInfoList({Map9, Map9, Map9}));
        QCOMPARE(requests().size(), 2);
        QCOMPARE(firmware().memory(Table, 5), Record9.left(5));
    }

    // The data thread reads the travel page's keys while the GUI thread
    // edits them between the list's reads: every edit finds a valid cache,
    // and the cache ends as the keyboard holds the records.
    void editsRaceReads()
    {
        readIntoCache({9, 10});
        std::atomic<bool> stop {false};
        std::atomic<int> reads {0};
        std::atomic<int> wrong {0};
        std::thread dataThread([&] {
            while (!stop) {
                const QVariantMap result = m_device->getTriggerInfoList({9, 10});
                wrong += result.value("DataList").toList().size() != 2;
                ++reads;
            }
        });
        int failed = 0;
        for (int round = 0; round < 40; ++round)
            failed += !m_device->setTriggerTravel({{0, 9}, {1, 10}}, 100 + round % 2);
        // The device lock is not fair: let the reader finish a few lists
        // without the writer taking the lock straight back.
        while (reads < 5)
            std::this_thread::yield();
        stop = true;
        dataThread.join();

        QCOMPARE(failed, 0);
        QCOMPARE(wrong.load(), 0);
        const QVariantList cached = m_device->cached();
        QCOMPARE(m_device->getTriggerInfoList({9, 10}).value("DataList").toList(), cached);
    }

    void readsPresets()
    {
        QByteArray block = QByteArray::fromHex("02 01 33 44");
        block += QByteArray(8, '\0') + Record9 + QByteArray::fromHex("00 00 00 80 ff 00 00 00");
        firmware().writeMemory(GlobalBlock, block);
        const QVariantList presets {recordMap(0, 0, 0, 0, 0, 0), Map9, recordMap(0, 0, 0, 0, 1, 255)};
        QCOMPARE(
            m_device->getGlobalRTConfigID(),
            KeyBoard::getReturnResults("1", "获取全局RT配置ID成功！", QVariantMap {{"ID", 2}, {"InfoList", presets}}));
        QCOMPARE(m_device->getGlobalRTConfigInfo(1), KeyBoard::getReturnResults("1", "获取键程及死区定义成功！", Map9));
        QCOMPARE(requests(), (QStringList {"read 28 at " + at(GlobalBlock), "read 8 at " + at(PresetArea + 8)}));

        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(m_device->getGlobalRTConfigID(),
                 KeyBoard::getReturnResults("0", "获取全局RT配置ID失败！", QVariantMap()));
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(m_device->getGlobalRTConfigInfo(0),
                 KeyBoard::getReturnResults("0", "获取键程及死区定义失败！", QVariantMap()));
        restartLog();
        QCOMPARE(m_device->getGlobalRTConfigInfo(3).value("code").toString(), QString("0"));
        QVERIFY(requests().isEmpty());
    }

    void selectsPreset_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("header"); // empty: refused unsent
        QTest::newRow("per-key 3") << 3 << "03 00 33 44";
        QTest::newRow("preset 1") << 1 << "01 01 33 44";
        QTest::newRow("preset 0") << 0 << "00 01 33 44";
        QTest::newRow("255") << 255 << "ff 00 33 44";
        QTest::newRow("256") << 256 << "";
        QTest::newRow("-1") << -1 << "";
    }

    // Header bytes 2-3 are the keyboard's and stay.
    void selectsPreset()
    {
        QFETCH(int, id);
        QFETCH(QString, header);
        firmware().writeMemory(GlobalBlock, QByteArray::fromHex("02 01 33 44"));
        QCOMPARE(m_device->setGlobalRTConfigID(id), !header.isEmpty());
        const QStringList expected = header.isEmpty()
            ? QStringList()
            : QStringList {"read 4 at " + at(GlobalBlock), "write 4 at " + at(GlobalBlock) + ": " + header};
        QCOMPARE(requests(), expected);
    }

    void failedPresetSelection()
    {
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!m_device->setGlobalRTConfigID(1));
        QCOMPARE(requests().size(), 1);
    }

    // Written whole, with rapid trigger on whatever the request says.
    void writesPreset()
    {
        const QVariantMap request {{"ID", 1}, {"KeyInfo", recordMap(100, 5, 6, 1, 0, 7)}};
        QVERIFY(m_device->setGlobalRTConfigInfo(request));
        QCOMPARE(requests(), QStringList {write(PresetArea + 8, "64 14 60 c0 07 ff ff ff")});
        const QVariantList presets =
            m_device->getGlobalRTConfigID().value("DataMap").toMap().value("InfoList").toList();
        QCOMPARE(presets.at(1).toMap(), recordMap(100, 5, 6, 1, 1, 7));
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!m_device->setGlobalRTConfigInfo(request));
    }

    void refusedPresets_data()
    {
        QTest::addColumn<QVariantMap>("request");
        QTest::newRow("preset 5") << QVariantMap {{"ID", 5}, {"KeyInfo", Map9}};
        QTest::newRow("preset -1") << QVariantMap {{"ID", -1}, {"KeyInfo", Map9}};
        QTest::newRow("no preset") << QVariantMap {{"KeyInfo", Map9}};
        QTest::newRow("no record") << QVariantMap {{"ID", 1}};
        QTest::newRow("travel 2000") << QVariantMap {{"ID", 1}, {"KeyInfo", QVariantMap {{"TTravel", 2000}}}};
    }

    void refusedPresets()
    {
        QFETCH(QVariantMap, request);
        QVERIFY(!m_device->setGlobalRTConfigInfo(request));
        QVERIFY(requests().isEmpty());
    }

    // Only the copy the keyboard reads is read.
    void readsShake()
    {
        firmware().writeMemory(ShakePrimary, shake(10, 13, 10, 10));
        firmware().writeMemory(ShakeCopy, shake(7, 7, 7, 7));
        QCOMPARE(
            m_device->getWASDShake(),
            KeyBoard::getReturnResults("1", "获取WASD抖动值成功！",
                                       QVariantMap {{"aShake", 10}, {"wShake", 13}, {"sShake", 10}, {"dShake", 10}}));
        QCOMPARE(requests(), QStringList {"read 8 at " + at(ShakePrimary)});
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(m_device->getWASDShake(), KeyBoard::getReturnResults("0", "获取WASD抖动值失败！", QVariantMap()));
    }

    // The copy first, then the one the keyboard reads; a value written is
    // not written again, another one is.
    void writesShake()
    {
        const QString sevens = "07 00 07 00 07 00 07 00";
        const QString zeros = "00 00 00 00 00 00 00 00";
        QVERIFY(m_device->setWASDShake(1));
        QVERIFY(m_device->setWASDShake(1));
        QCOMPARE(requests(),
                 (QStringList {"write 8 at " + at(ShakeCopy) + ": " + sevens,
                               "write 8 at " + at(ShakePrimary) + ": " + sevens}));
        restartLog();
        QVERIFY(m_device->setWASDShake(2));
        QVERIFY(m_device->setWASDShake(0));
        QCOMPARE(requests(),
                 (QStringList {
                     "write 8 at " + at(ShakeCopy) + ": " + zeros, "write 8 at " + at(ShakePrimary) + ": " + zeros,
                     "write 8 at " + at(ShakeCopy) + ": " + zeros, "write 8 at " + at(ShakePrimary) + ": " + zeros}));
    }

    void failedShakeWrites_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("retried");
        QTest::newRow("copy") << 1 << true << 0;
        QTest::newRow("primary") << 2 << false << 2;
    }

    // A refused copy is only logged; a refused primary is tried again.
    void failedShakeWrites()
    {
        QFETCH(int, failing);
        QFETCH(bool, result);
        QFETCH(int, retried);
        firmware().failRequest(failing, SimFirmware::StatusError);
        QCOMPARE(m_device->setWASDShake(1), result);
        QCOMPARE(requests().size(), 2);
        restartLog();
        QVERIFY(m_device->setWASDShake(1));
        QCOMPARE(requests().size(), retried);
    }

    void factoryShake_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("sent");
        QTest::newRow("10, 13, 10, 10") << shake(10, 13, 10, 10) << true << 3;
        QTest::newRow("7, 7, 7, 7") << shake(7, 7, 7, 7) << false << 1;
        QTest::newRow("13, 10, 10, 10") << shake(13, 10, 10, 10) << false << 1;
    }

    // Only the factory values are replaced.
    void factoryShake()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, result);
        QFETCH(int, sent);
        firmware().writeMemory(ShakePrimary, stored);
        QCOMPARE(m_device->changeWASDShake(), result);
        QCOMPARE(requests().size(), sent);
        if (result)
            QCOMPARE(firmware().memory(ShakeCopy, 8), shake(7, 7, 7, 7));
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!m_device->changeWASDShake());
    }

    // Opening a listed model replaces its factory values.
    void loadingSetsFactoryShake()
    {
        OpenedDevice<KeyBoard> q41(QStringLiteral("Q41"), QStringLiteral("wired"));
        QVERIFY(q41.open());
        q41.firmware().writeMemory(ShakePrimary, shake(10, 13, 10, 10));
        q41.device.loadDevice();
        QCOMPARE(q41.firmware().memory(ShakePrimary, 8), shake(7, 7, 7, 7));
        QCOMPARE(q41.firmware().memory(ShakeCopy, 8), shake(7, 7, 7, 7));
    }

    // At the real pause between the two copies.
    void shakePause()
    {
        KeyboardTiming::setWaitsForTest(true);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(m_device->setWASDShake(1));
        QVERIFY(clock.elapsed() >= KeyboardTiming::DefaultWasdShakeCopyMs);
        KeyboardTiming::setWaitsForTest(false);
    }
};

TAVIX_TEST_MAIN(TestKeyBoardAnalogKeys)
#include "tst_keyboardanalogkeys.moc"
