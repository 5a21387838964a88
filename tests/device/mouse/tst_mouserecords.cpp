#include "TestMain.h"

#include "Bytes.h"
#include "mouse/MouseDpiRecord.h"
#include "mouse/MouseKeyRecord.h"

namespace {

const CodeTable Modifiers {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7};
const CodeTable Buttons {0xF0, 0xF1, 0xF2, 0xF3, 0xF4};

MouseKeyRecord codec(const MouseKeyRecord::Layout& layout = MouseKeyRecord::MouseBase)
{
    return MouseKeyRecord(layout, Modifiers, Buttons);
}

MouseKeyRecord::Decoded decoded(const MouseKeyRecord::Layout& layout, const QByteArray& record, int keyId)
{
    return codec(layout).decode(reinterpret_cast<const unsigned char*>(record.constData()), keyId);
}

QVariantMap roller(int vertical, int horizontal)
{
    return {{"MouseKeyList", QVariantList()},
            {"X", 0},
            {"Y", 0},
            {"VerticalRoller", vertical},
            {"HorizontalRoller", horizontal}};
}

QVariantMap rollerRecord(int flag, int vertical, int horizontal)
{
    QVariantMap info = roller(vertical, horizontal);
    info.insert("KeyCode", flag);
    return info;
}

QVariantMap shortcut(const QVariantList& keys, const QVariantList& modifiers)
{
    return {{"KeyCodeList", keys}, {"ModifyKeyList", modifiers}};
}

const MouseKeyRecord::Layout* const Chips[] = {&MouseKeyRecord::Nordic54, &MouseKeyRecord::NearLink};
const char* const ChipNames[] = {"nRF54", "NearLink"};

} // namespace

Q_DECLARE_METATYPE(const MouseKeyRecord::Layout*)

// The mouse's key record and DPI records, without a device.
class TestMouseRecords : public QObject
{
    Q_OBJECT

private slots:
    void encode_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("keyInfo");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("disabled") << 0 << QVariantMap() << Bytes::of({0x07, 0, 0, 0});
        QTest::newRow("keyboard key") << 1 << QVariantMap {{"KeyCodeList", QVariantList {0x04, 0x05}}}
                                      << Bytes::of({0x00, 0, 0x04, 0});
        QTest::newRow("keyboard key, no code") << 1 << QVariantMap() << Bytes::of({0x00, 0, 0, 0});
        QTest::newRow("multimedia") << 2 << QVariantMap {{"KeyCode", 0x0192}} << Bytes::of({0x04, 0, 0x01, 0x92});
        QTest::newRow("buttons") << 4 << QVariantMap {{"MouseKeyList", QVariantList {0xF1, 0xF3}}}
                                 << Bytes::of({0x03, 0, 0x0A, 0});
        QTest::newRow("vertical wheel") << 6 << QVariantMap() << Bytes::of({0xFF, 0xFF, 0xFF, 0xFF});
        QTest::newRow("macro") << 8 << QVariantMap {{"MacroID", 0x103}} << Bytes::of({0x05, 0, 0x03, 0});
        QTest::newRow("shortcut") << 15
                                  << QVariantMap {{"ModifyKeyList", QVariantList {0xE0, 0xE2}},
                                                  {"KeyCodeList", QVariantList {0x06}}}
                                  << Bytes::of({0x02, 0, 0x05, 0x06});
        QTest::newRow("unknown modifier left out")
            << 15 << QVariantMap {{"ModifyKeyList", QVariantList {0x10, 0xE1}}} << Bytes::of({0x02, 0, 0x02, 0});
        QTest::newRow("DPI") << 50 << QVariantMap {{"KeyCode", 3}} << Bytes::of({0x08, 0, 3, 0});
        QTest::newRow("fire") << 51 << QVariantMap {{"KeyCode", 1}} << Bytes::of({0x09, 0, 1, 0});
        QTest::newRow("switch") << 52 << QVariantMap {{"KeyCode", 2}} << Bytes::of({0x0A, 0, 2, 0});
        QTest::newRow("erased") << 53 << QVariantMap() << Bytes::of({0xFF, 0xFF, 0xFF, 0xFF});
    }

    void encode()
    {
        QFETCH(int, keyType);
        QFETCH(QVariantMap, keyInfo);
        QFETCH(QByteArray, record);
        const MouseKeyRecord::Encoded encoded = codec().encode(keyType, keyInfo, 10);
        QCOMPARE(encoded.outcome, MouseKeyRecord::Outcome::Record);
        QCOMPARE(encoded.bytes, record);
    }

    // Types the record cannot hold are refused on every layout, so the page
    // never shows a function the mouse does not have.
    void typesWithoutRecord()
    {
        for (const MouseKeyRecord::Layout* layout :
             {&MouseKeyRecord::MouseBase, &MouseKeyRecord::Nordic54, &MouseKeyRecord::NearLink}) {
            QCOMPARE(codec(*layout).encode(54, {}, 0).outcome, MouseKeyRecord::Outcome::MultiMacro);
            for (int type : {-1, 3, 5, 9, 14, 16, 49, 55, 300})
                QCOMPARE(codec(*layout).encode(type, {}, 0).outcome, MouseKeyRecord::Outcome::Unsupported);
        }
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("keyId");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("keyInfo");
        QTest::newRow("byte 1 set") << Bytes::of({0x00, 0x01, 0x04, 0}) << 0 << 53 << QVariantMap();
        QTest::newRow("key") << Bytes::of({0x01, 0, 0x04, 0}) << 0 << 1
                             << QVariantMap {{"KeyCodeList", QVariantList {0x04}}};
        QTest::newRow("shortcut") << Bytes::of({0x02, 0, 0x05, 0x06}) << 0 << 15
                                  << QVariantMap {{"KeyCodeList", QVariantList {0x06}},
                                                  {"ModifyKeyList", QVariantList {0xE0, 0xE2}}};
        QTest::newRow("every button, lowest first")
            << Bytes::of({0x03, 0, 0x0A, 0}) << 0 << 4 << QVariantMap {{"MouseKeyList", QVariantList {0xF1, 0xF3}}};
        QTest::newRow("no button") << Bytes::of({0x03, 0, 0, 0}) << 0 << 4
                                   << QVariantMap {{"MouseKeyList", QVariantList {0xF0}}};
        QTest::newRow("button past the table")
            << Bytes::of({0x03, 0, 0x40, 0}) << 0 << 4 << QVariantMap {{"MouseKeyList", QVariantList {0xF0}}};
        QTest::newRow("multimedia") << Bytes::of({0x04, 0, 0x01, 0x92}) << 0 << 2 << QVariantMap {{"KeyCode", 0x0192}};
        QTest::newRow("macro") << Bytes::of({0x05, 0, 3, 0}) << 0 << 8 << QVariantMap {{"MacroID", 3}};
        QTest::newRow("wheel kind") << Bytes::of({0x06, 0, 0, 0}) << 0 << 6 << QVariantMap();
        QTest::newRow("disabled") << Bytes::of({0x07, 0, 0, 0}) << 0 << 0 << QVariantMap {{"KeyCode", 0}};
        QTest::newRow("DPI") << Bytes::of({0x08, 0, 3, 0}) << 0 << 50 << QVariantMap {{"KeyCode", 3}};
        QTest::newRow("switch") << Bytes::of({0x0A, 0, 2, 0}) << 0 << 52 << QVariantMap {{"KeyCode", 2}};
        QTest::newRow("erased, wheel forward") << Bytes::of({0xFF, 0xFF, 0xFF, 0xFF}) << 9 << 6 << roller(1, 0);
        QTest::newRow("erased, wheel back") << Bytes::of({0xFF, 0xFF, 0xFF, 0xFF}) << 10 << 6 << roller(255, 0);
        QTest::newRow("erased, wheel left") << Bytes::of({0xFF, 0xFF, 0xFF, 0xFF}) << 12 << 7 << roller(0, 255);
        QTest::newRow("erased, other key")
            << Bytes::of({0xFF, 0xFF, 0xFF, 0xFF}) << 2 << 0 << QVariantMap {{"KeyCode", 0}};
        QTest::newRow("unknown kind") << Bytes::of({0x20, 0, 0, 0}) << 0 << 32 << QVariantMap();
        QTest::newRow("roller kind is the chips'") << Bytes::of({0x0B, 0xFF, 0, 0xFF}) << 9 << 11 << QVariantMap();
    }

    void decode()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, keyId);
        QFETCH(int, keyType);
        QFETCH(QVariantMap, keyInfo);
        const MouseKeyRecord::Decoded read = decoded(MouseKeyRecord::MouseBase, record, keyId);
        QCOMPARE(read.keyType, keyType);
        QCOMPARE(read.keyInfo, keyInfo);
    }

    // The chip layouts both ways: the key map gives the record, and the
    // record reads back as the map the chip answers.
    void chipRecords_data()
    {
        QTest::addColumn<const MouseKeyRecord::Layout*>("layout");
        QTest::addColumn<int>("keyId");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("keyInfo");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QVariantMap>("readBack");
        for (int chip = 0; chip < 2; ++chip) {
            auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(QString("%1: %2").arg(ChipNames[chip], name)));
            };
            const MouseKeyRecord::Layout* layout = Chips[chip];
            *row("buttons") << layout << 3 << 4 << QVariantMap {{"MouseKeyList", QVariantList {0xF1, 0xF3}}}
                            << Bytes::of({0x03, 0, 0x0A, 0})
                            << QVariantMap {{"MouseKeyList", QVariantList {0xF1, 0xF3}}};
            *row("multimedia") << layout << 3 << 2 << QVariantMap {{"KeyCode", 0x192}}
                               << Bytes::of({0x04, 0, 0x01, 0x92}) << QVariantMap {{"KeyCode", 0x192}};
            *row("shortcut with a modifier") << layout << 3 << 15 << shortcut({0xE0, 0x06}, {0xE0})
                                             << Bytes::of({0x02, 0x06, 0x01, 0}) << shortcut({0x06, 0}, {0xE0});
            *row("shortcut of two keys, more dropped")
                << layout << 3 << 15 << shortcut({0x04, 0xE1, 0x05, 0x07}, {0xE1, 0x10})
                << Bytes::of({0x02, 0x04, 0x02, 0x05}) << shortcut({0x04, 0x05}, {0xE1});
            *row("shortcut without a modifier") << layout << 3 << 15 << shortcut({0x04, 0x05}, {})
                                                << Bytes::of({0x0D, 0x04, 0x05, 0}) << shortcut({0x04, 0x05, 0}, {});
            *row("shortcut of unknown modifiers")
                << layout << 3 << 15 << shortcut({0xE2, 0x04, 0x05, 0x06}, {0x10})
                << Bytes::of({0x0D, 0xE2, 0x04, 0x05}) << shortcut({0x04, 0x05}, {0xE2});
            *row("horizontal roller left") << layout << 12 << 7 << QVariantMap {{"HorizontalRoller", 255}}
                                           << Bytes::of({0x0C, 0xFF, 0x01, 0xFF}) << rollerRecord(1, 0, 255);
            *row("erased record") << layout << 2 << 53 << QVariantMap() << Bytes::of({0xFF, 0xFF, 0xFF, 0xFF})
                                  << QVariantMap {{"KeyCode", 0}};
        }
        // Key 10 has the flag the other way round on the nRF54.
        QTest::newRow("nRF54: key 10 back") << Chips[0] << 10 << 6 << QVariantMap {{"VerticalRoller", 255}}
                                            << Bytes::of({0x0B, 0xFF, 0x00, 0xFF}) << rollerRecord(0, 255, 0);
        QTest::newRow("nRF54: key 10 forward") << Chips[0] << 10 << 6 << QVariantMap {{"VerticalRoller", 1}}
                                               << Bytes::of({0x0B, 0xFF, 0x01, 0xFF}) << rollerRecord(1, 1, 0);
        QTest::newRow("nRF54: key 9 back") << Chips[0] << 9 << 6 << QVariantMap {{"VerticalRoller", 255}}
                                           << Bytes::of({0x0B, 0xFF, 0x01, 0xFF}) << rollerRecord(1, 255, 0);
        QTest::newRow("NearLink: key 10 back") << Chips[1] << 10 << 6 << QVariantMap {{"VerticalRoller", 255}}
                                               << Bytes::of({0x0B, 0xFF, 0x01, 0xFF}) << rollerRecord(1, 255, 0);
        QTest::newRow("NearLink: key 9 forward") << Chips[1] << 9 << 6 << QVariantMap {{"VerticalRoller", 1}}
                                                 << Bytes::of({0x0B, 0xFF, 0x00, 0xFF}) << rollerRecord(0, 1, 0);
    }

    void chipRecords()
    {
        QFETCH(const MouseKeyRecord::Layout*, layout);
        QFETCH(int, keyId);
        QFETCH(int, keyType);
        QFETCH(QVariantMap, keyInfo);
        QFETCH(QByteArray, record);
        QFETCH(QVariantMap, readBack);
        const MouseKeyRecord::Encoded encoded = codec(*layout).encode(keyType, keyInfo, keyId);
        QCOMPARE(encoded.outcome, MouseKeyRecord::Outcome::Record);
        QCOMPARE(encoded.bytes.toHex(' '), record.toHex(' '));
        const MouseKeyRecord::Decoded read = decoded(*layout, record, keyId);
        QCOMPARE(read.keyType, keyType == 53 ? 0 : keyType);
        QCOMPARE(read.keyInfo, readBack);
    }

    // Records the chips may hold that setKey does not write.
    void chipDecoding_data()
    {
        QTest::addColumn<const MouseKeyRecord::Layout*>("layout");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("keyId");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("keyInfo");
        QTest::newRow("nRF54: erased flag is back")
            << Chips[0] << Bytes::of({0x0B, 0xFF, 0xFF, 0xFF}) << 9 << 6 << rollerRecord(0xFF, 255, 0);
        QTest::newRow("NearLink: erased flag is forward")
            << Chips[1] << Bytes::of({0x0B, 0xFF, 0xFF, 0xFF}) << 9 << 6 << rollerRecord(0xFF, 1, 0);
        QTest::newRow("nRF54: default record on key 9")
            << Chips[0] << Bytes::of({0xFF, 0xFF, 0xFF, 0xFF}) << 9 << 6 << roller(1, 0);
        QTest::newRow("NearLink: default record on key 11")
            << Chips[1] << Bytes::of({0xFF, 0xFF, 0xFF, 0xFF}) << 11 << 7 << roller(0, 1);
        QTest::newRow("byte 1 set") << Chips[1] << Bytes::of({0x00, 0x01, 0x05, 0}) << 0 << 53 << QVariantMap();
        QTest::newRow("no button") << Chips[0] << Bytes::of({0x03, 0, 0xE0, 0}) << 0 << 4
                                   << QVariantMap {{"MouseKeyList", QVariantList {0xF0}}};
    }

    void chipDecoding()
    {
        QFETCH(const MouseKeyRecord::Layout*, layout);
        QFETCH(QByteArray, record);
        QFETCH(int, keyId);
        QFETCH(int, keyType);
        QFETCH(QVariantMap, keyInfo);
        const MouseKeyRecord::Decoded read = decoded(*layout, record, keyId);
        QCOMPARE(read.keyType, keyType);
        QCOMPARE(read.keyInfo, keyInfo);
    }

    // Levels past the count hold 800; levels the list does not reach 0.
    void dpiRecords_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QByteArray>("levels");
        QTest::newRow("three") << 3 << QVariantList {400, 800, 1600}
                               << Bytes::of({0x90, 0x01, 0x20, 0x03, 0x40, 0x06, 0x20, 0x03, 0x20, 0x03, 0x20, 0x03,
                                             0x20, 0x03});
        QTest::newRow("two of four") << 2 << QVariantList {400, 800, 1600, 3200}
                                     << Bytes::of({0x90, 0x01, 0x20, 0x03, 0x20, 0x03, 0x20, 0x03, 0x20, 0x03, 0x20,
                                                   0x03, 0x20, 0x03});
    }

    void dpiRecords()
    {
        QFETCH(int, size);
        QFETCH(QVariantList, values);
        QFETCH(QByteArray, levels);
        const QVariantMap map {{"Size", size}, {"DPIListX", values}, {"DPIListY", values}, {"CurDpiGear", 2}};
        const auto records = MouseDpiRecord::encode(map, Bytes::of({0xA, 0xB, 0xC}));
        QVERIFY(records);
        QCOMPARE(records->x, levels + Bytes::of({size - 1, 0, 1, 0xA, 0xB, 0xC}));
        QCOMPARE(records->y, levels + Bytes::of({0, 0}));
    }

    void dpiRefused_data()
    {
        QTest::addColumn<QVariantMap>("map");
        const QVariantList eight {1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("size 0") << QVariantMap {{"Size", 0}, {"CurDpiGear", 1}};
        QTest::newRow("size 8") << QVariantMap {{"Size", 8}, {"CurDpiGear", 1}};
        QTest::newRow("eight values") << QVariantMap {{"Size", 7}, {"CurDpiGear", 1}, {"DPIListX", eight}};
        QTest::newRow("level 0") << QVariantMap {{"Size", 3}, {"CurDpiGear", 0}};
        QTest::newRow("level past size") << QVariantMap {{"Size", 3}, {"CurDpiGear", 4}};
        QTest::newRow("size past the lists") << QVariantMap {{"Size", 3},
                                                             {"CurDpiGear", 1},
                                                             {"DPIListX", QVariantList {400, 800}},
                                                             {"DPIListY", QVariantList {400, 800, 1600}}};
    }

    void dpiRefused()
    {
        QFETCH(QVariantMap, map);
        QVERIFY(!MouseDpiRecord::encode(map, Bytes::of({0, 0, 0})));
    }

    // Unwritten memory holds 0xFF: no count the records can have.
    void dpiStoredCount()
    {
        QByteArray x(24, '\0');
        x[14] = char(0xFF);
        QVERIFY(!MouseDpiRecord::decode(x, QByteArray(20, '\0')));
        x[14] = 2;
        x[16] = 0;
        const auto levels = MouseDpiRecord::decode(x, QByteArray(20, '\0'));
        QVERIFY(levels);
        QCOMPARE(levels->value("Size").toInt(), 3);
        QCOMPARE(levels->value("CurDpiGear").toInt(), 1);
        QCOMPARE(levels->value("DPIListY").toList().size(), 3);
    }
};

TAVIX_TEST_MAIN(TestMouseRecords)
#include "tst_mouserecords.moc"
