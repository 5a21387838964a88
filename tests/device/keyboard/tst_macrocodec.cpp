#include "TestMain.h"

#include "Bytes.h"
#include "keyboard/MacroCodec.h"

namespace {

constexpr int Capacity = 512;

QVariantMap key(int code, int action)
{
    return {{"Type", 0}, {"KeyCode", code}, {"Action", action}};
}

QVariantMap button(int code, int action)
{
    return {{"Type", 1}, {"KeyCode", code}, {"Action", action}};
}

QVariantMap delay(int ms)
{
    return {{"Type", 2}, {"Delay", ms}};
}

QVariantMap move(int x, int y)
{
    return {{"Type", 3}, {"X", x}, {"Y", y}};
}

QVariantMap wheel(int type, int step)
{
    return {{"Type", type}, {"KeyCode", step}};
}

QVariantMap macro(const QVariantList& elements, bool ignoreDelay = false, int playType = 1, int cycles = 2)
{
    return {{"PlayType", playType}, {"CycleNumber", cycles}, {"IgnoreDelay", ignoreDelay}, {"InfoList", elements}};
}

// n presses of key A, one unit each.
QVariantList presses(int n)
{
    QVariantList elements;
    for (int i = 0; i < n; ++i)
        elements.append(key(4, 1));
    return elements;
}

} // namespace

// The macro record on its own: units and lengths the encoder writes, what the
// decoder makes of records (also of those a device may hold), and names.
class TestMacroCodec : public QObject
{
    Q_OBJECT

private slots:
    void encodes_data()
    {
        QTest::addColumn<QVariantMap>("macro");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QVariantMap>("readBack");

        const QVariantList worked {key(4, 1), delay(100), key(4, 0)};
        QTest::newRow("worked example") << macro(worked) << QByteArray::fromHex("0a000200c900040000 04")
                                        << macro(worked);
        QTest::newRow("empty list: the header alone")
            << macro({}, false, 1, 7) << QByteArray::fromHex("04000700") << macro({}, false, 1, 7);
        QTest::newRow("one key") << macro({key(4, 1)}) << QByteArray::fromHex("07000200010004")
                                 << macro({key(4, 1)}, true);
        QTest::newRow("a delay alone") << macro({delay(100)}) << QByteArray::fromHex("07000200c80000")
                                       << macro({delay(100)});
        QTest::newRow("short and long delays clamped")
            << macro({key(4, 1), delay(10), key(4, 0), delay(40000), key(5, 1), delay(31000)})
            << QByteArray::fromHex("0d00 0200 3300 04 60ea 04 31f2 05")
            << macro({key(4, 1), delay(25), key(4, 0), delay(30000), key(5, 1), delay(31000)});
        QTest::newRow("a second delay in a row stands alone")
            << macro({key(4, 1), delay(100), delay(200), key(4, 0)})
            << QByteArray::fromHex("0d00 0200 c900 04 9001 00 0000 04")
            << macro({key(4, 1), delay(100), delay(200), key(4, 0)});
        QTest::newRow("ignored delays") << macro({delay(100), key(4, 1), delay(100), delay(200), key(4, 0)}, true)
                                        << QByteArray::fromHex("0a00 0200 3300 04 0000 04")
                                        << macro({key(4, 1), delay(25), key(4, 0)}, true);
        QTest::newRow("a move ends with a delay")
            << macro({button(0xF0, 1), move(-5, 3)}) << QByteArray::fromHex("0d00 0200 0100 f0 0300 f7 f0fb03")
            << macro({button(0xF0, 1), move(-5, 3), delay(1)});
        QTest::newRow("a delayed move keeps its delay")
            << macro({move(-5, 3), delay(100)}, false, 2) << QByteArray::fromHex("0a00 feff c800 f7 f0fb03")
            << macro({move(-5, 3), delay(100)}, false, 2, 0);
        QTest::newRow("a move of nothing is no unit")
            << macro({key(4, 1), move(0, 0)}, false, 3) << QByteArray::fromHex("0700 ffff 0100 04")
            << macro({key(4, 1)}, true, 3, 0);
        QTest::newRow("wheel steps are a mouse's")
            << macro({key(4, 1), QVariantMap {{"Type", 4}, {"Delay", 3}}}) << QByteArray::fromHex("0700 0200 0100 04")
            << macro({key(4, 1)}, true);
    }

    void encodes()
    {
        QFETCH(QVariantMap, macro);
        QFETCH(QByteArray, record);
        QFETCH(QVariantMap, readBack);
        const QByteArray encoded = MacroCodec::encode(macro, Capacity).value_or(QByteArray());
        QCOMPARE(encoded.toHex(' '), record.toHex(' '));
        QCOMPARE(MacroCodec::decode(encoded), readBack);
    }

    // Units start at 4, 7, 10 ...: the last one that fits starts at 508.
    void fitsTheSlot()
    {
        const std::optional<QByteArray> full = MacroCodec::encode(macro(presses(169)), Capacity);
        QVERIFY(full);
        QCOMPARE(MacroCodec::length(*full), 511);
        QVERIFY(!MacroCodec::encode(macro(presses(170)), Capacity));
        QVERIFY(!MacroCodec::encode(macro(presses(168) + QVariantList {move(1, 1)}), Capacity));
        QVERIFY(!MacroCodec::encode(macro(presses(169) + QVariantList {delay(100), delay(100)}), Capacity));
    }

    void refused_data()
    {
        QTest::addColumn<QVariantMap>("macro");
        QTest::newRow("65534 repetitions") << macro({key(4, 1)}, false, 1, 65534);
        QTest::newRow("-1 repetitions") << macro({key(4, 1)}, false, 1, -1);
        QTest::newRow("key code 0, a delay") << macro({key(0, 1)});
        QTest::newRow("key code 240, a button") << macro({key(240, 1)});
        QTest::newRow("key code 247, a move") << macro({key(247, 1)});
        QTest::newRow("key code 248, a wheel step") << macro({key(248, 1)});
        QTest::newRow("key code 256") << macro({key(256, 1)});
        QTest::newRow("button code 4") << macro({button(4, 1)});
        QTest::newRow("button code 245") << macro({button(245, 1)});
    }

    void refused()
    {
        QFETCH(QVariantMap, macro);
        QVERIFY(!MacroCodec::encode(macro, Capacity));
    }

    void decodesStoredRecords_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QVariantMap>("macro");
        // A unit that runs past L is read with the bytes past it as 0.
        QTest::newRow("a move running past L")
            << QByteArray::fromHex("0a00 0100 0100 04 0300 f7 050607")
            << macro({key(4, 1), move(0, 0), delay(1)}, false, 1, 1);
        QTest::newRow("a delay whose code lies past L")
            << QByteArray::fromHex("0900 0100 0100 04 3200 04") << macro({key(4, 1), delay(25)}, true, 1, 1);
        QTest::newRow("a delay whose word runs past L")
            << QByteArray::fromHex("0800 0100 0100 04 32ff 04") << macro({key(4, 1), delay(25)}, true, 1, 1);
        QTest::newRow("L past the bytes given")
            << QByteArray::fromHex("4000 0100 c900 04") << macro({key(4, 1), delay(100)}, false, 1, 1);
        QTest::newRow("header alone") << QByteArray::fromHex("0400 ffff") << macro({}, false, 3, 0);
        QTest::newRow("L below the header") << QByteArray::fromHex("0200 feff 0100 04") << macro({}, false, 2, 0);
        QTest::newRow("a pure delay of 0")
            << QByteArray::fromHex("0700 0100 0000 00") << macro({delay(0)}, false, 1, 1);
        QTest::newRow("buttons and keys")
            << QByteArray::fromHex("0d00 0500 0100 f4 3200 f4 0100 e0")
            << macro({button(0xF4, 1), button(0xF4, 0), delay(25), key(0xE0, 1)}, true, 1, 5);
    }

    void decodesStoredRecords()
    {
        QFETCH(QByteArray, record);
        QFETCH(QVariantMap, macro);
        QCOMPARE(MacroCodec::decode(record), macro);
    }

    // The mice that keep a macro per slot: delays from 2 ms, two in a row
    // added, wheel steps stored.
    void mouseSlotImages_data()
    {
        QTest::addColumn<QVariantMap>("macro");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QVariantMap>("readBack");
        QTest::newRow("press and 100 ms") << macro({key(4, 1), delay(100)}) << QByteArray::fromHex("0700 0200 c900 04")
                                          << macro({key(4, 1), delay(100)});
        QTest::newRow("lead-in delay") << macro({delay(50), key(4, 1)})
                                       << QByteArray::fromHex("0a00 0200 6400 00 0100 04")
                                       << macro({delay(50), key(4, 1)});
        QTest::newRow("lead-in ignored") << macro({delay(50), key(4, 1)}, true)
                                         << QByteArray::fromHex("0700 0200 0100 04") << macro({key(4, 1)}, true);
        QTest::newRow("delays clamped")
            << macro({key(4, 1), delay(0), key(4, 0), delay(40000), key(5, 1), delay(32767)})
            << QByteArray::fromHex("0d00 0200 0500 04 60ea 04 ffff 05")
            << macro({key(4, 1), delay(2), key(4, 0), delay(30000), key(5, 1), delay(32767)});
        QTest::newRow("two delays added")
            << macro({key(4, 1), delay(100), delay(200), key(4, 0)}) << QByteArray::fromHex("0a00 0200 5902 04 0000 04")
            << macro({key(4, 1), delay(300), key(4, 0)});
        QTest::newRow("added delays clamped")
            << macro({key(4, 1), delay(20000), delay(20000)}) << QByteArray::fromHex("0700 0200 61ea 04")
            << macro({key(4, 1), delay(30000)});
        QTest::newRow("ignored delays") << macro({key(4, 1), delay(100), delay(300), key(4, 0), delay(5)}, true)
                                        << QByteArray::fromHex("0a00 0200 0500 04 0400 04")
                                        << macro({key(4, 1), delay(2), key(4, 0), delay(2)}, true);
        QTest::newRow("vertical wheel back closes")
            << macro({wheel(5, -1)}) << QByteArray::fromHex("0e00 0200 0300 f8 0000000000 ff 00")
            << macro({wheel(5, -1), delay(1)});
        QTest::newRow("horizontal wheel with a delay")
            << macro({wheel(4, 1), delay(10)}) << QByteArray::fromHex("0e00 0200 1400 f8 0000000000 00 01")
            << macro({wheel(4, 1), delay(10)});
        QTest::newRow("move closes") << macro({move(-1, 2)}, false, 2)
                                     << QByteArray::fromHex("0a00 feff 0300 f7 f0ff02")
                                     << macro({move(-1, 2), delay(1)}, false, 2, 0);
        QTest::newRow("a move of nothing leaves the key")
            << macro({key(4, 1), move(0, 0)}) << QByteArray::fromHex("0700 0200 0100 04") << macro({key(4, 1)}, true);
        QTest::newRow("empty list: the header alone")
            << macro({}, false, 3) << QByteArray::fromHex("0400 ffff") << macro({}, false, 3, 0);
    }

    void mouseSlotImages()
    {
        QFETCH(QVariantMap, macro);
        QFETCH(QByteArray, record);
        QFETCH(QVariantMap, readBack);
        const QByteArray encoded = MacroCodec::encode(macro, Capacity, MacroCodec::MouseSlot).value_or(QByteArray());
        QCOMPARE(encoded.toHex(' '), record.toHex(' '));
        QCOMPARE(MacroCodec::decode(encoded, MacroCodec::MouseSlot), readBack);
    }

    // Wheel units are read whatever the policy; one that passes L ends the
    // list, one without a step gives none.
    void decodesWheelUnits_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QVariantMap>("macro");
        QTest::newRow("ending at L") << QByteArray::fromHex("0e00 0100 1400 f8 0000000000 02 00")
                                     << macro({wheel(5, 2), delay(10)}, false, 1, 1);
        QTest::newRow("passing L") << QByteArray::fromHex("1000 0100 0100 04 1400 f8 0000000000 02 00")
                                   << macro({key(4, 1)}, true, 1, 1);
        QTest::newRow("no step") << QByteArray::fromHex("0e00 0100 1400 f8 0000000000 00 00")
                                 << macro({delay(10)}, false, 1, 1);
    }

    void decodesWheelUnits()
    {
        QFETCH(QByteArray, record);
        QFETCH(QVariantMap, macro);
        QCOMPARE(MacroCodec::decode(record), macro);
    }

    // A family whose empty macro is one empty unit.
    void emptyUnit()
    {
        MacroCodec::Policy policy = MacroCodec::MouseSlot;
        policy.emptyList = MacroCodec::Policy::EmptyList::EmptyUnit;
        QCOMPARE(MacroCodec::encode(macro({}, false, 3), Capacity, policy).value_or(QByteArray()).toHex(' '),
                 QByteArray::fromHex("0700 ffff 000000").toHex(' '));
        QCOMPARE(MacroCodec::encode(macro({move(0, 0)}), Capacity, policy).value_or(QByteArray()).toHex(' '),
                 QByteArray::fromHex("0400 0200").toHex(' '));
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("listed");
        QTest::newRow("short") << "Fire" << QByteArray("Fire").leftJustified(16, '\0') << "Fire";
        QTest::newRow("sixteen bytes") << "0123456789abcdefXYZ" << QByteArray("0123456789abcdef") << "0123456789abcdef";
        // Six characters of three bytes: the sixth would pass byte 16.
        QTest::newRow("cut at a character")
            << "连发连发连发" << QString("连发连发连").toUtf8().leftJustified(16, '\0') << "连发连发连";
        QTest::newRow("blank") << "   " << QByteArray("   ").leftJustified(16, '\0') << QString();
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, record);
        QFETCH(QString, listed);
        QCOMPARE(MacroCodec::nameRecord(name), record);
        QCOMPARE(MacroCodec::listedName(record), listed);
    }

    void erasedNameListsNothing()
    {
        QCOMPARE(MacroCodec::listedName(QByteArray(16, char(0xFF))), QString());
        QCOMPARE(MacroCodec::listedName(QByteArray("\xFF"
                                                   "Fire")
                                            .leftJustified(16, '\0')),
                 QString());
    }
};

TAVIX_TEST_MAIN(TestMacroCodec)
#include "tst_macrocodec.moc"
