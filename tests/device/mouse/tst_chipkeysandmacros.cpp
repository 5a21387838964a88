#include "TestMain.h"

#include "Bytes.h"
#include "DeviceTestAccess.h"
#include "MacroMaps.h"
#include "OpenedNearLinkMouse.h"
#include "OpenedNordic54Mouse.h"
#include "protocol/ProtocolTiming.h"

#include <memory>

using namespace MacroMaps;

namespace {

enum class Chip { Nordic54, NearLink };
constexpr Chip Chips[] = {Chip::Nordic54, Chip::NearLink};

// Both families keep their macros and names here.
constexpr quint32 MacroSlots = 0x10000;
constexpr int SlotSize = 4096;
constexpr quint32 NameTable = 0xFD00;

const char* chipName(Chip chip)
{
    return chip == Chip::Nordic54 ? "nRF54" : "NearLink";
}

int macroCount(Chip chip)
{
    return chip == Chip::Nordic54 ? 12 : 16;
}

int keyRecordCount(Chip chip)
{
    return chip == Chip::Nordic54 ? 15 : 14;
}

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

QVariantMap keyRow(int id, int keyId, int keyType, const QVariantMap& keyInfo)
{
    return {{"ID", id}, {"KeyID", keyId}, {"KeyType", keyType}, {"KeyInfo", keyInfo}};
}

// A mouse of either family plugged in, as its tests need it.
class PluggedMouse
{
public:
    virtual ~PluggedMouse() = default;
    virtual bool open() = 0;
    virtual Mouse& device() = 0;
    virtual SimFirmware& firmware() = 0;
};

template<typename Opened>
class Plugged : public PluggedMouse
{
public:
    explicit Plugged(const QString& model)
        : m_opened(model, QStringLiteral("wired"))
    {
    }
    bool open() override { return m_opened.open(); }
    Mouse& device() override { return m_opened.device; }
    SimFirmware& firmware() override { return m_opened.firmware(); }

private:
    Opened m_opened;
};

// A row per chip: "nRF54: name" and "NearLink: name".
QTestData& chipRow(Chip chip, const char* name)
{
    return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(chipName(chip), name))) << chip;
}

void chipRows()
{
    QTest::addColumn<Chip>("chip");
    for (Chip chip : Chips)
        QTest::newRow(chipName(chip)) << chip;
}

} // namespace

Q_DECLARE_METATYPE(Chip)

// The key records and macros of the nRF54 and NearLink mice, which share
// them but for the roller rule and how the key and macro lists are read, on
// simulated mice.
class TestChipKeysAndMacros : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PluggedMouse> m_mouse;

    void plug(Chip chip)
    {
        if (chip == Chip::Nordic54)
            m_mouse = std::make_unique<Plugged<OpenedNordic54Mouse>>(QStringLiteral("Oskel X1"));
        else
            m_mouse = std::make_unique<Plugged<OpenedNearLinkMouse>>(QStringLiteral("Nimbra NL1"));
        QVERIFY(m_mouse->open());
    }
    // The mouse of the row's chip.
    void plugRow()
    {
        QFETCH(Chip, chip);
        plug(chip);
    }
    Mouse& device() { return m_mouse->device(); }
    SimFirmware& firmware() { return m_mouse->firmware(); }
    QStringList requests() { return firmware().memoryRequests(); }

private slots:
    void initTestCase()
    {
        ProtocolTiming shortened;
        shortened.nearLinkReplyMs = 200;
        ProtocolTiming::setForTest(shortened);
    }
    void cleanupTestCase() { ProtocolTiming::setForTest(ProtocolTiming {}); }
    void cleanup() { m_mouse.reset(); }

    // Records of the current configuration's area, in the nRF54 layout;
    // keys past the 15 records have none.
    void keyRecords()
    {
        plug(Chip::Nordic54);
        DeviceTestAccess::selectArea(device(), 2);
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
        QCOMPARE(list, (QVariantList {keyRow(0, 14, 2, {{"KeyCode", 0x192}}), keyRow(2, 3, 4, buttons)}));
    }

    // The NearLink mouse reads its 14 records in one frame, and has one
    // roller rule for every key.
    void nearLinkKeyList()
    {
        plug(Chip::NearLink);
        DeviceTestAccess::selectArea(device(), 2);
        QVERIFY(device().setKey(keyMap(10, 6, {{"VerticalRoller", 255}})));
        QVERIFY(device().setKey(keyMap(2, 15, {{"KeyCodeList", QVariantList {4, 5}}})));
        QCOMPARE(requests(), (QStringList {"write 4 at 0xa28: 0b ff 01 ff", "write 4 at 0xa08: 0d 04 05 00"}));

        const QVariantList list = rows(device().getKeyInfoList({10, 2, 14}, 0));
        QCOMPARE(firmware().nearLinkReads(), QStringList {"read 56 at 0xa00"});
        QCOMPARE(requests().size(), 2);
        const QVariantMap back {{"KeyCode", 1}, {"MouseKeyList", QVariantList()}, {"X", 0},
                                {"Y", 0},       {"VerticalRoller", 255},          {"HorizontalRoller", 0}};
        const QVariantMap shortcut {{"KeyCodeList", QVariantList {4, 5, 0}}, {"ModifyKeyList", QVariantList()}};
        QCOMPARE(list, (QVariantList {keyRow(0, 10, 6, back), keyRow(1, 2, 15, shortcut)}));
    }

    // A frame refused or left unanswered lists no key.
    void nearLinkKeyListFails_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("refused") << true;
        QTest::newRow("unanswered") << false;
    }

    void nearLinkKeyListFails()
    {
        QFETCH(bool, answered);
        plug(Chip::NearLink);
        if (answered)
            firmware().refuseNearLink(3);
        else
            firmware().leaveNearLinkUnanswered();
        const QVariantMap failed = device().getKeyInfoList({0, 1}, 0);
        QCOMPARE(failed.value("code").toString(), QString("0"));
        QCOMPARE(failed.value("msg").toString(), QString("获取矩阵键值信息失败！"));
        QVERIFY(rows(failed).isEmpty());
    }

    // Nothing is written for a key without a record or a function the
    // record cannot hold, and the check beforehand says so.
    void keysRefused_data()
    {
        QTest::addColumn<Chip>("chip");
        QTest::addColumn<QVariantMap>("key");
        for (Chip chip : Chips) {
            chipRow(chip, "key past the records")
                << keyMap(keyRecordCount(chip), 1, {{"KeyCodeList", QVariantList {4}}});
            chipRow(chip, "key -1") << keyMap(-1, 1, {{"KeyCodeList", QVariantList {4}}});
            chipRow(chip, "system key") << keyMap(2, 3, {});
            chipRow(chip, "AI function") << keyMap(2, 55, {});
            chipRow(chip, "negative type") << keyMap(2, -1, {});
            chipRow(chip, "multi-macro") << keyMap(2, 54, {});
        }
    }

    void keysRefused()
    {
        plugRow();
        QFETCH(QVariantMap, key);
        QVERIFY(!device().canHoldKey(key));
        QVERIFY(!device().setKey(key));
        QVERIFY(requests().isEmpty());
    }

    // The image, the request that ends it, then the name and the request
    // that ends it; no key-record refresh, no pause.
    void storesImageThenName_data() { chipRows(); }
    void storesImageThenName()
    {
        plugRow();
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
        QTest::addColumn<Chip>("chip");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariantMap>("read");
        for (Chip chip : Chips) {
            const QVariantList keys {key(4, 1), delay(100), key(4, 0), delay(3)};
            chipRow(chip, "keys and delays, repeated") << macro(0, keys, 1, 5) << readBack(0, keys, 1, 5, false);
            const QVariantList buttons {key(0xF0, 1, 1), delay(20), key(0xF4, 0, 1)};
            chipRow(chip, "buttons, toggled") << macro(1, buttons, 2, 9) << readBack(1, buttons, 2, 0, false);
            chipRow(chip, "a move closes with 1 ms, while pressed")
                << macro(2, {key(0xF1, 1, 1), move(-1, 2)}, 3)
                << readBack(2, {key(0xF1, 1, 1), move(-1, 2), delay(1)}, 3, 0, false);
            chipRow(chip, "a move of nothing is left out")
                << macro(3, {key(5, 1), move(0, 0), delay(7)}) << readBack(3, {key(5, 1), delay(7)}, 1, 1, false);
            const QVariantList wheels {wheel(5, -1), delay(8), wheel(4, 1), delay(8), wheel(5, 1), delay(30000)};
            chipRow(chip, "wheels") << macro(4, wheels) << readBack(4, wheels, 1, 1, false);
            chipRow(chip, "a lead-in, delays in a row added, clamped")
                << macro(5, {delay(40), delay(60), key(5, 1), delay(40000), key(5, 0), delay(0)}, 1, 65533)
                << readBack(5, {delay(100), key(5, 1), delay(30000), key(5, 0), delay(2)}, 1, 65533, false);
            chipRow(chip, "delays ignored")
                << macro(6, {delay(40), key(6, 1), delay(100), key(6, 0), delay(5)}, 1, 1, true)
                << readBack(6, {key(6, 1), delay(2), key(6, 0), delay(2)}, 1, 1, true);
            chipRow(chip, "no events") << macro(11, {}) << readBack(11, {}, 1, 1, false);
        }
    }

    void roundTrip()
    {
        plugRow();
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
        plug(Chip::Nordic54);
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
        QTest::addColumn<Chip>("chip");
        QTest::addColumn<QByteArray>("image");
        for (Chip chip : Chips) {
            chipRow(chip, "erased") << QByteArray();
            chipRow(chip, "length 0") << Bytes::of({0, 0, 1, 0});
            chipRow(chip, "longer than its slot") << Bytes::of({0x01, 0x10, 1, 0});
        }
    }

    void missingMacros()
    {
        plugRow();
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
        plug(Chip::Nordic54);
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
        QTest::addColumn<Chip>("chip");
        QTest::addColumn<QVariantMap>("stored");
        QVariantMap unnamed = macro(0, {key(4, 1)});
        unnamed.insert("Name", "");
        QVariantMap blank = macro(0, {key(4, 1)});
        blank.insert("Name", " \t ");
        for (Chip chip : Chips) {
            chipRow(chip, "id past the slots") << macro(macroCount(chip), {key(4, 1)});
            chipRow(chip, "id -1") << macro(-1, {key(4, 1)});
            chipRow(chip, "no name") << unnamed;
            chipRow(chip, "a blank name") << blank;
            chipRow(chip, "4099 bytes") << macro(0, presses(1365));
        }
    }

    void refusedBeforeAnyWrite()
    {
        plugRow();
        QFETCH(Chip, chip);
        QFETCH(QVariantMap, stored);
        QVERIFY(!device().setMacro(stored));
        QVERIFY(!device().setMacroName(macroCount(chip), "Past"));
        QVERIFY(!device().setMacroName(-1, "Minus"));
        QVERIFY(!device().setMacroName(0, ""));
        QVERIFY(requests().isEmpty());
    }

    // A transfer that fails part-way clears the length word again: the
    // half image neither reads nor plays, and gets no name.
    void partialWriteCleared_data() { chipRows(); }
    void partialWriteCleared()
    {
        plugRow();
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
        QTest::addColumn<Chip>("chip");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("listed");
        for (Chip chip : Chips) {
            chipRow(chip, "20 letters") << "ABCDEFGHIJKLMNOPQRST"
                                        << "ABCDEFGHIJKLMNOP";
            chipRow(chip, "16 bytes") << "Sixteen bytes!!!"
                                      << "Sixteen bytes!!!";
            chipRow(chip, "two bytes at byte 16") << "Fünfzehn-Byte-é"
                                                  << "Fünfzehn-Byte-";
            chipRow(chip, "three bytes per character") << "按键宏按键宏"
                                                       << "按键宏按键";
        }
    }

    void names()
    {
        plugRow();
        QFETCH(QString, name);
        QFETCH(QString, listed);
        QVERIFY(device().setMacroName(5, name));
        QCOMPARE(firmware().memory(nameEntry(5), 16), listed.toUtf8().leftJustified(16, '\0'));
        QCOMPARE(rows(device().getMacroInfo()), (QVariantList {QVariantMap {{"ID", 5}, {"Name", listed}}}));
    }

    // The NearLink mouse reads its 16 names in six frames of three.
    void nearLinkMacroList()
    {
        plug(Chip::NearLink);
        firmware().fillMemory(char(0xFF));
        QVERIFY(device().setMacroName(0, "First"));
        QVERIFY(device().setMacroName(15, "Last"));
        firmware().writeMemory(nameEntry(16), QByteArray("Beyond").leftJustified(16, '\0'));
        const int before = requests().size();
        QCOMPARE(
            rows(device().getMacroInfo()),
            (QVariantList {QVariantMap {{"ID", 0}, {"Name", "First"}}, QVariantMap {{"ID", 15}, {"Name", "Last"}}}));
        QCOMPARE(requests().size(), before);
        QCOMPARE(firmware().nearLinkReads(),
                 (QStringList {"read 48 at 0xfd00", "read 48 at 0xfd30", "read 48 at 0xfd60", "read 48 at 0xfd90",
                               "read 48 at 0xfdc0", "read 48 at 0xfdf0"}));

        firmware().refuseNearLink(3);
        const QVariantMap failed = device().getMacroInfo();
        QCOMPARE(failed.value("code").toString(), QString("0"));
        QCOMPARE(failed.value("msg").toString(), QString("获取宏信息失败！"));
        QVERIFY(rows(failed).isEmpty());
    }
};

TAVIX_TEST_MAIN(TestChipKeysAndMacros)

#include "tst_chipkeysandmacros.moc"
