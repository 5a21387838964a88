#include "TestMain.h"

#include "Bytes.h"
#include "MacroMaps.h"
#include "OpenedNordic54Mouse.h"

#include <memory>

using namespace MacroMaps;

namespace {

const QString Nordic54 = QStringLiteral("Oskel X1");
constexpr quint32 MacroSlots = 0x10000;
constexpr int SlotSize = 4096;
constexpr quint32 NameTable = 0xFD00;

quint32 slot(int id)
{
    return MacroSlots + quint32(id * SlotSize);
}

quint32 nameEntry(int id)
{
    return NameTable + quint32(16 * id);
}

// The map getMacro answers for a macro stored with these settings.
QVariantMap readBack(int id, const QVariantList& events, int playType, int cycles, bool ignoreDelay)
{
    return {{"ID", id},
            {"PlayType", playType},
            {"CycleNumber", cycles},
            {"IgnoreDelay", ignoreDelay},
            {"InfoList", events}};
}

QVariantList rows(const QVariantMap& result)
{
    return result.value("DataList").toList();
}

QVariantMap keyMap(int keyId, int keyType, const QVariantMap& keyInfo)
{
    return {{"KeyID", keyId}, {"KeyType", keyType}, {"KeyInfo", keyInfo}};
}

} // namespace

// The key records and macros of the nRF54 mouse, on a simulated mouse.
class TestChipKeysAndMacros : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedNordic54Mouse> m_mouse;

    void plug()
    {
        m_mouse = std::make_unique<OpenedNordic54Mouse>(Nordic54, "wired");
        QVERIFY(m_mouse->open());
    }
    MouseForNordic54& device() { return m_mouse->device; }
    SimFirmware& firmware() { return m_mouse->firmware(); }
    QStringList requests() { return firmware().memoryRequests(); }

private slots:
    void init() { plug(); }
    void cleanup() { m_mouse.reset(); }

    // Records of the current configuration's area, in the nRF54 layout;
    // keys past the 15 records have none.
    void keyRecords()
    {
        device().getCurConfigAdd(2);
        const QVariantMap buttons {{"MouseKeyList", QVariantList {0xF1, 0xF3}}};
        QVERIFY(device().setKey(keyMap(3, 4, buttons)));
        QVERIFY(device().setKey(keyMap(10, 6, {{"VerticalRoller", 255}})));
        QVERIFY(device().setKey(keyMap(14, 2, {{"KeyCode", 0x192}})));
        QCOMPARE(requests(),
                 (QStringList {"write 4 at 0xa0c: 03 00 0a 00", "write 4 at 0xa28: 0b ff 00 ff",
                               "write 4 at 0xa38: 04 00 01 92"}));

        const QVariantList list = rows(device().getKeyInfoList({14, 15, 3}, 0));
        QCOMPARE(requests().mid(3), (QStringList {"read 20 at 0xa00", "read 20 at 0xa14", "read 20 at 0xa28"}));
        QCOMPARE(list.size(), 2);
        QCOMPARE(
            list.at(0).toMap(),
            (QVariantMap {{"ID", 0}, {"KeyID", 14}, {"KeyType", 2}, {"KeyInfo", QVariantMap {{"KeyCode", 0x192}}}}));
        QCOMPARE(list.at(1).toMap(), (QVariantMap {{"ID", 2}, {"KeyID", 3}, {"KeyType", 4}, {"KeyInfo", buttons}}));
    }

    // Nothing is written for a key without a record or a function the
    // record cannot hold.
    void keysRefused_data()
    {
        QTest::addColumn<QVariantMap>("key");
        QTest::newRow("key 15") << keyMap(15, 1, {{"KeyCodeList", QVariantList {4}}});
        QTest::newRow("key -1") << keyMap(-1, 1, {{"KeyCodeList", QVariantList {4}}});
        QTest::newRow("system key") << keyMap(2, 3, {});
        QTest::newRow("AI function") << keyMap(2, 55, {});
        QTest::newRow("negative type") << keyMap(2, -1, {});
        QTest::newRow("multi-macro") << keyMap(2, 54, {});
    }

    void keysRefused()
    {
        QFETCH(QVariantMap, key);
        QVERIFY(!device().setKey(key));
        QVERIFY(requests().isEmpty());
    }

    // The image, the request that ends it, then the name and the request
    // that ends it; no key-record refresh, no pause.
    void storesImageThenName()
    {
        QVERIFY(device().setMacro(macro(0, {key(4, 1), delay(100)})));
        QVERIFY(device().setMacro(macro(1, {})));
        QCOMPARE(
            requests(),
            (QStringList {"write 7 at 0x10000: 07 00 01 00 c9 00 04", "write 0 at 0x10007",
                          "write 16 at 0xfd00: " + QString(QByteArray("Macro 0").leftJustified(16, '\0').toHex(' ')),
                          "write 0 at 0xfd01", "write 4 at 0x11000: 04 00 01 00", "write 0 at 0x11004",
                          "write 16 at 0xfd10: " + QString(QByteArray("Macro 1").leftJustified(16, '\0').toHex(' ')),
                          "write 0 at 0xfd11"}));
        QCOMPARE(rows(device().getMacroInfo()),
                 (QVariantList {QVariantMap {{"ID", 0}, {"Name", "Macro 0"}},
                                QVariantMap {{"ID", 1}, {"Name", "Macro 1"}}}));
    }

    // What is stored reads back as it was given, the family's rules aside.
    void roundTrip_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariantMap>("read");
        const QVariantList keys {key(4, 1), delay(100), key(4, 0), delay(3)};
        QTest::newRow("keys and delays, repeated") << macro(0, keys, 1, 5) << readBack(0, keys, 1, 5, false);
        const QVariantList buttons {key(0xF0, 1, 1), delay(20), key(0xF4, 0, 1)};
        QTest::newRow("buttons, toggled") << macro(1, buttons, 2, 9) << readBack(1, buttons, 2, 0, false);
        QTest::newRow("a move closes with 1 ms, while pressed")
            << macro(2, {key(0xF1, 1, 1), move(-1, 2)}, 3)
            << readBack(2, {key(0xF1, 1, 1), move(-1, 2), delay(1)}, 3, 0, false);
        QTest::newRow("a move of nothing is left out")
            << macro(3, {key(5, 1), move(0, 0), delay(7)}) << readBack(3, {key(5, 1), delay(7)}, 1, 1, false);
        const QVariantList wheels {wheel(5, -1), delay(8), wheel(4, 1), delay(8), wheel(5, 1), delay(30000)};
        QTest::newRow("wheels") << macro(4, wheels) << readBack(4, wheels, 1, 1, false);
        QTest::newRow("a lead-in, delays in a row added, clamped")
            << macro(5, {delay(40), delay(60), key(5, 1), delay(40000), key(5, 0), delay(0)}, 1, 65533)
            << readBack(5, {delay(100), key(5, 1), delay(30000), key(5, 0), delay(2)}, 1, 65533, false);
        QTest::newRow("delays ignored") << macro(6, {delay(40), key(6, 1), delay(100), key(6, 0), delay(5)}, 1, 1, true)
                                        << readBack(6, {key(6, 1), delay(2), key(6, 0), delay(2)}, 1, 1, true);
        QTest::newRow("no events") << macro(11, {}) << readBack(11, {}, 1, 1, false);
    }

    void roundTrip()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantMap, read);
        const int id = stored.value("ID").toInt();
        QVERIFY(device().setMacro(stored));
        QCOMPARE(device().getMacro(id), read);
        QCOMPARE(rows(device().getMacroInfo()),
                 (QVariantList {QVariantMap {{"ID", id}, {"Name", stored.value("Name")}}}));
    }

    // An image of L bytes is read in pieces of 24 and the rest.
    void readsPieces_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QStringList>("reads");
        QTest::newRow("24 bytes") << 0 << QStringList {"read 24 at 0x13000"};
        QTest::newRow("25 bytes") << 7 << QStringList {"read 24 at 0x13000", "read 1 at 0x13018"};
        QTest::newRow("4096 bytes") << 1364 << QStringList {"read 24 at 0x13000", "read 16 at 0x13ff0"};
    }

    void readsPieces()
    {
        QFETCH(int, presses);
        QFETCH(QStringList, reads);
        // 24 bytes: two wheel steps with their delays.
        const QVariantList events =
            presses == 0 ? QVariantList {wheel(5, 1), delay(5), wheel(5, -1), delay(5)} : MacroMaps::presses(presses);
        QVERIFY(device().setMacro(macro(3, events)));
        const int before = requests().size();
        QCOMPARE(device().getMacro(3).value("InfoList").toList(), events);
        const QStringList sent = requests().mid(before);
        QCOMPARE(sent.first(), reads.first());
        QCOMPARE(sent.last(), reads.last());
        QCOMPARE(sent.size(), presses == 1364 ? 171 : reads.size());
    }

    // A slot erased or cleared holds no macro.
    void missingMacros_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("erased") << QByteArray();
        QTest::newRow("length 0") << Bytes::of({0, 0, 1, 0});
        QTest::newRow("longer than its slot") << Bytes::of({0x01, 0x10, 1, 0});
    }

    void missingMacros()
    {
        QFETCH(QByteArray, image);
        firmware().fillMemory(char(0xFF));
        firmware().writeMemory(slot(4), image);
        const QVariantMap read = device().getMacro(4);
        QCOMPARE(read.value("code").toString(), QString("0"));
        QCOMPARE(read.value("msg").toString(), QString("获取的宏信息不存在！"));
        QVERIFY(rows(device().getMacroInfo()).isEmpty());
    }

    // Decoding ends with the image: a wheel step running past it is not
    // read, and the bytes after it are nobody's.
    void decodingStopsAtTheImageEnd()
    {
        // A key press, then a wheel record cut one byte short.
        firmware().writeMemory(slot(2), Bytes::of({16, 0, 1, 0, 1, 0, 4, 0, 0, 0xF8, 0, 0, 0, 0, 0, 1, 0xFF}));
        // Without a delay, none is longer than the ignored ones.
        QCOMPARE(device().getMacro(2), readBack(2, {key(4, 1)}, 1, 1, true));
        firmware().writeMemory(slot(2), Bytes::of({17}));
        QCOMPARE(device().getMacro(2), readBack(2, {key(4, 1), wheel(4, -1)}, 1, 1, true));
        // An image shorter than its header has no play mode.
        firmware().writeMemory(slot(2), Bytes::of({2, 0, 0xFE, 0xFF}));
        QCOMPARE(device().getMacro(2), readBack(2, {}, 1, 0, false));
    }

    // Nothing is sent for a macro the mouse could not list or hold.
    void refusedBeforeAnyWrite_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QVariantMap unnamed = macro(0, {key(4, 1)});
        unnamed.insert("Name", "");
        QVariantMap blank = macro(0, {key(4, 1)});
        blank.insert("Name", " \t ");
        QTest::newRow("id 12") << macro(12, {key(4, 1)});
        QTest::newRow("id -1") << macro(-1, {key(4, 1)});
        QTest::newRow("no name") << unnamed;
        QTest::newRow("a blank name") << blank;
        QTest::newRow("4099 bytes") << macro(0, presses(1365));
    }

    void refusedBeforeAnyWrite()
    {
        QFETCH(QVariantMap, stored);
        QVERIFY(!device().setMacro(stored));
        QVERIFY(!device().setMacroName(12, "Twelve"));
        QVERIFY(!device().setMacroName(-1, "Minus"));
        QVERIFY(!device().setMacroName(0, ""));
        QVERIFY(requests().isEmpty());
    }

    // A transfer that fails part-way clears the length word again: the
    // half image neither reads nor plays, and gets no name.
    void partialWriteCleared()
    {
        QVERIFY(device().setMacro(macro(1, presses(2))));
        const int before = requests().size();
        firmware().failRequest(2, SimFirmware::StatusError);
        QVERIFY(!device().setMacro(macro(1, presses(20))));
        const QStringList sent = requests().mid(before);
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.last(), QString("write 2 at 0x11000: 00 00"));
        QCOMPARE(device().getMacro(1).value("msg").toString(), QString("获取的宏信息不存在！"));
    }

    // Names are cut before a character that would not fit whole, and list
    // as UTF-8.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("listed");
        QTest::newRow("20 letters") << "ABCDEFGHIJKLMNOPQRST"
                                    << "ABCDEFGHIJKLMNOP";
        QTest::newRow("16 bytes") << "Sixteen bytes!!!"
                                  << "Sixteen bytes!!!";
        QTest::newRow("two bytes at byte 16") << "Fünfzehn-Byte-é"
                                              << "Fünfzehn-Byte-";
        QTest::newRow("three bytes per character") << "按键宏按键宏"
                                                   << "按键宏按键";
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, listed);
        QVERIFY(device().setMacroName(5, name));
        QCOMPARE(firmware().memory(nameEntry(5), 16), listed.toUtf8().leftJustified(16, '\0'));
        QCOMPARE(rows(device().getMacroInfo()), (QVariantList {QVariantMap {{"ID", 5}, {"Name", listed}}}));
    }
};

TAVIX_TEST_MAIN(TestChipKeysAndMacros)

#include "tst_chipkeysandmacros.moc"
