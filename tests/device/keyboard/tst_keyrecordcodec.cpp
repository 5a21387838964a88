#include "TestMain.h"

#include "Bytes.h"
#include "keyboard/KeyRecordCodec.h"

#include <memory>

namespace {

// The device's tables: the modifiers Left Control to Right GUI, the mouse
// buttons left to forward.
const CodeTable Modifiers {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7};
const CodeTable MouseButtons {0xF0, 0xF1, 0xF2, 0xF3, 0xF4};

// A whole record: the bytes given, zeros after them.
QByteArray record(std::initializer_list<int> bytes)
{
    return Bytes::of(bytes).leftJustified(KeyRecordCodec::RecordSize, '\0');
}

QVariantList ints(std::initializer_list<int> values)
{
    QVariantList list;
    for (int value : values)
        list.append(value);
    return list;
}

QVariantList bytes(std::initializer_list<int> values)
{
    QVariantList list;
    for (int value : values)
        list.append(QVariant::fromValue(static_cast<unsigned char>(value)));
    return list;
}

// One DKS action key as decoded: its code and the flags of its byte.
QVariantMap actionKey(int id, int code, int flags)
{
    const char* const names[] = {"PositionOnePress",   "PositionOneRelease", "PositionTwoPress",
                                 "PositionTwoRelease", "PositionThreePress", "PositionThreeRelease",
                                 "PositionFourPress",  "PositionFourRelease"};
    QVariantMap key {{"KeyID", id}, {"KeyCode", code}};
    for (int bit = 0; bit < 8; ++bit)
        key.insert(names[bit], (flags >> bit) & 1);
    return key;
}

} // namespace

// The key record codec on its own: byte layouts per key type, what reads
// back, and the maps it refuses because they would read back as others.
class TestKeyRecordCodec : public QObject
{
    Q_OBJECT

private:
    const KeyRecordCodec m_codec {Modifiers, MouseButtons};

    // Decodes from a buffer of exactly the payload, so a read past it shows
    // under the address sanitizer.
    QVariantMap decode(const QByteArray& whole) const
    {
        const std::unique_ptr<unsigned char[]> payload(new unsigned char[KeyRecordCodec::PayloadSize]);
        std::copy_n(whole.constData() + 1, KeyRecordCodec::PayloadSize, payload.get());
        return m_codec.decode(quint8(whole.at(0)), payload.get());
    }

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("keyInfo");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariantMap>("decoded");

        QTest::newRow("disabled") << 0 << QVariantMap() << record({0}) << QVariantMap {{"KeyCode", 0}};
        QTest::newRow("combination")
            << 1 << QVariantMap {{"KeyCodeList", ints({0x04, 0x05})}, {"ModifyKeyList", ints({0xE0, 0xE5})}}
            << record({1, 0x02, 0x21, 0x04, 0x05})
            << QVariantMap {{"KeyCodeList", ints({4, 5})}, {"ModifyKeyList", ints({224, 229})}, {"SKeyType", 1}};
        QTest::newRow("lone modifier") << 1 << QVariantMap {{"KeyCodeList", ints({0xE1})}} << record({1, 0, 0x02, 0})
                                       << QVariantMap {{"KeyCodeList", ints({225})},
                                                       {"ModifyKeyList", ints({225})},
                                                       {"SKeyType", 0}};
        QTest::newRow("single key") << 1 << QVariantMap {{"KeyCodeList", ints({0x04})}} << record({1, 1, 0, 0x04})
                                    << QVariantMap {{"KeyCodeList", ints({4})},
                                                    {"ModifyKeyList", QVariantList()},
                                                    {"SKeyType", 0}};
        QTest::newRow("a key in the modifier list is no Left Control")
            << 1 << QVariantMap {{"KeyCodeList", ints({0x05})}, {"ModifyKeyList", ints({0x04})}}
            << record({1, 1, 0, 0x05})
            << QVariantMap {{"KeyCodeList", ints({5})}, {"ModifyKeyList", QVariantList()}, {"SKeyType", 0}};
        const QVariantList thirteen = ints({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        QTest::newRow("thirteen keys fill the record")
            << 1 << QVariantMap {{"KeyCodeList", thirteen}}
            << record({1, 13, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
            << QVariantMap {{"KeyCodeList", thirteen}, {"ModifyKeyList", QVariantList()}, {"SKeyType", 1}};
        QTest::newRow("media") << 2 << QVariantMap {{"KeyCode", 0x192}} << record({2, 0x92, 0x01})
                               << QVariantMap {{"KeyCode", 0x192}};
        QTest::newRow("system") << 3 << QVariantMap {{"KeyCode", 0x82}} << record({3, 0x82})
                                << QVariantMap {{"KeyCode", 0x82}};
        QTest::newRow("mouse, 12-bit move, wheel steps")
            << 4 << QVariantMap {{"MouseKeyList", ints({240, 244})}, {"X", -1}, {"Y", 2047}, {"VerticalRoller", -3}}
            << record({4, 0x11, 0xF7, 0xFF, 0xFF, 0xFD})
            << QVariantMap {{"MouseKeyList", bytes({240, 244})},
                            {"X", -1},
                            {"Y", 2047},
                            {"VerticalRoller", 253},
                            {"HorizontalRoller", 0}};
        QTest::newRow("a code that is no button sets no bit")
            << 4 << QVariantMap {{"MouseKeyList", ints({100, 241})}, {"X", -2048}} << record({4, 0x02, 0x80, 0x00})
            << QVariantMap {{"MouseKeyList", bytes({241})},
                            {"X", -2048},
                            {"Y", 0},
                            {"VerticalRoller", 0},
                            {"HorizontalRoller", 0}};
        QTest::newRow("clicks") << 5
                                << QVariantMap {{"MouseKeyList", ints({241})},
                                                {"SKeyType", 1},
                                                {"ClickCount", 3},
                                                {"PressTime", 300},
                                                {"RelaseTime", 500}}
                                << record({5, 0x02, 3, 0x2C, 0x01, 0xF4, 0x01})
                                << QVariantMap {{"MouseKeyList", bytes({241})},
                                                {"SKeyType", 1},
                                                {"ClickCount", 3},
                                                {"PressTime", 300},
                                                {"RelaseTime", 500}};
        QTest::newRow("held") << 5 << QVariantMap {{"MouseKeyList", ints({240})}, {"SKeyType", 0}, {"ClickCount", 3}}
                              << record({5, 0x01, 0, 0xFF, 0xFF})
                              << QVariantMap {{"MouseKeyList", bytes({240})}, {"SKeyType", 0}};
        QTest::newRow("no button") << 5 << QVariantMap {{"SKeyType", 1}, {"ClickCount", 3}} << record({5, 0, 3})
                                   << QVariantMap {{"SKeyType", 2}};
        QTest::newRow("scroll interval of 16 bits")
            << 6 << QVariantMap {{"SKeyType", 1}, {"ScrollGrids", 3}, {"TimeInterval", 300}}
            << record({6, 1, 3, 0x2C, 0x01})
            << QVariantMap {{"SKeyType", 1}, {"ScrollGrids", 3}, {"TimeInterval", 300}};
        QTest::newRow("macro repeated") << 8 << QVariantMap {{"SKeyType", 1}, {"CycleNumber", 5}, {"MacroID", 2}}
                                        << record({8, 0x05, 0x00, 0x02})
                                        << QVariantMap {{"SKeyType", 1}, {"CycleNumber", 5}, {"MacroID", 2}};
        QTest::newRow("macro, most repetitions")
            << 8 << QVariantMap {{"SKeyType", 1}, {"CycleNumber", 65533}, {"MacroID", 49}}
            << record({8, 0xFD, 0xFF, 49}) << QVariantMap {{"SKeyType", 1}, {"CycleNumber", 65533}, {"MacroID", 49}};
        QTest::newRow("macro toggled") << 8 << QVariantMap {{"SKeyType", 2}, {"CycleNumber", 7}, {"MacroID", 1}}
                                       << record({8, 0xFE, 0xFF, 1})
                                       << QVariantMap {{"SKeyType", 2}, {"CycleNumber", 65534}, {"MacroID", 1}};
        QTest::newRow("profile switch") << 9 << QVariantMap {{"KeyCode", 36}, {"Index", 2}} << record({9, 0x24, 0x02})
                                        << QVariantMap {{"KeyCode", 36}, {"Index", 2}};
        QTest::newRow("Fn") << 9 << QVariantMap {{"KeyCode", 1}, {"Index", 2}} << record({9, 0x01})
                            << QVariantMap {{"KeyCode", 1}};
        QTest::newRow("MT")
            << 10
            << QVariantMap {{"TimeInterval", 200},
                            {"SingleClick",
                             QVariantMap {{"SKeyType", 1}, {"ModifyKeyList", ints({0xE1})}, {"KeyCode", 4}}},
                            {"LongPress", QVariantMap {{"SKeyType", 2}, {"KeyCode", 0x1E9}}}}
            << record({10, 0xC8, 0x00, 1, 0x02, 0x04, 2, 0xE9, 0x01})
            << QVariantMap {
                   {"TimeInterval", 200},
                   {"SingleClick", QVariantMap {{"SKeyType", 1}, {"ModifyKeyList", bytes({225})}, {"KeyCode", 4}}},
                   {"LongPress", QVariantMap {{"SKeyType", 2}, {"KeyCode", 0x1E9}}}};
        QTest::newRow("TGL") << 11
                             << QVariantMap {{"TimeInterval", 300},
                                             {"SingleClick", QVariantMap {{"SKeyType", 3}, {"KeyCode", 0x81}}},
                                             {"LongPress", QVariantMap {{"SKeyType", 4}, {"KeyCode", 0xF0}}}}
                             << record({11, 0x2C, 0x01, 3, 0x81, 0, 4, 0xF0})
                             << QVariantMap {{"TimeInterval", 300},
                                             {"SingleClick", QVariantMap {{"SKeyType", 3}, {"KeyCode", 0x81}}},
                                             {"LongPress", QVariantMap {{"SKeyType", 4}, {"KeyCode", 0xF0}}}};
        QTest::newRow("DKS, a fifth action key ignored")
            << 12
            << QVariantMap {{"PressOne", 0x123},
                            {"PressTwo", 0x456},
                            {"ReleaseOne", 0x789},
                            {"ReleaseTwo", 0xABC},
                            {"KeyList",
                             QVariantList {actionKey(0, 4, 0x01), actionKey(3, 5, 0x82), actionKey(4, 6, 0xFF)}}}
            << record({12, 0x23, 0x61, 0x45, 0x89, 0xC7, 0xAB, 0x01, 0, 0, 0x82, 4, 0, 0, 5})
            << QVariantMap {{"PressOne", 0x123},
                            {"PressTwo", 0x456},
                            {"ReleaseOne", 0x789},
                            {"ReleaseTwo", 0xABC},
                            {"KeyList",
                             QVariantList {actionKey(0, 4, 0x01), actionKey(1, 0, 0), actionKey(2, 0, 0),
                                           actionKey(3, 5, 0x82)}}};
        QTest::newRow("RS") << 13
                            << QVariantMap {{"RapidTrigger", 1},
                                            {"CorrelationKeyID", 47},
                                            {"KeyType", 1},
                                            {"KeyCode", 4},
                                            {"TriggerValue", 300}}
                            << record({13, 1, 2, 3, 1, 4, 0, 0x2C, 0x01})
                            << QVariantMap {{"RapidTrigger", 1},
                                            {"CorrelationKeyID", 47},
                                            {"KeyType", 1},
                                            {"KeyCode", 4},
                                            {"TriggerValue", 300}};
        const QVariantMap socd {{"ModeType", 2},          {"RapidTrigger", 1}, {"BottomTogetherTrigger", 1},
                                {"CorrelationKeyID", 23}, {"KeyType", 1},      {"KeyCode", 7},
                                {"PriorityTrigger", 1},   {"TriggerValue", 40}};
        QTest::newRow("SOCD") << 14 << socd << record({14, 2, 1, 1, 1, 1, 1, 7, 0, 1, 40, 0}) << socd;
    }

    void roundTrip()
    {
        QFETCH(int, keyType);
        QFETCH(QVariantMap, keyInfo);
        QFETCH(QByteArray, bytes);
        QFETCH(QVariantMap, decoded);
        QCOMPARE(m_codec.encode(keyType, keyInfo).value_or(QByteArray()).toHex(' '), bytes.toHex(' '));
        QCOMPARE(decode(bytes), decoded);
    }

    // Maps whose record would be cut or read back as another, and types
    // without a record.
    void refused_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("keyInfo");
        QTest::newRow("fourteen key codes")
            << 1 << QVariantMap {{"KeyCodeList", ints({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})}};
        QTest::newRow("65534 repetitions") << 8 << QVariantMap {{"SKeyType", 1}, {"CycleNumber", 65534}};
        QTest::newRow("-1 repetitions") << 8 << QVariantMap {{"SKeyType", 1}, {"CycleNumber", -1}};
        QTest::newRow("type 15") << 15 << QVariantMap {{"verRoller", 3}};
        QTest::newRow("type -1") << -1 << QVariantMap();
    }

    void refused()
    {
        QFETCH(int, keyType);
        QFETCH(QVariantMap, keyInfo);
        QVERIFY(!m_codec.encode(keyType, keyInfo));
    }

    // Records the encoder never writes, as a device may hold them.
    void decodesStoredRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariantMap>("decoded");
        QTest::newRow("a count past the record reads 13 codes")
            << QByteArray::fromHex("01ff00040506070809") + QByteArray(7, '\x0A')
            << QVariantMap {{"KeyCodeList", ints({4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10, 10})},
                            {"ModifyKeyList", QVariantList()},
                            {"SKeyType", 1}};
        QTest::newRow("a Bluetooth channel is no function") << record({9, 0x19, 4}) << QVariantMap {{"KeyCode", 0}};
        QTest::newRow("clicks without a mode")
            << record({5, 0x04, 0, 0x34, 0x12}) << QVariantMap {{"MouseKeyList", bytes({242})}};
        QTest::newRow("an action kind above 4") << record({10, 0, 0, 7, 1, 2, 5, 3, 4})
                                                << QVariantMap {{"TimeInterval", 0},
                                                                {"SingleClick", QVariantMap {{"SKeyType", 7}}},
                                                                {"LongPress", QVariantMap {{"SKeyType", 5}}}};
        QTest::newRow("type 15") << record({15, 1, 0xE0}) << QVariantMap();
        QTest::newRow("type 255") << record({255, 1}) << QVariantMap();
    }

    void decodesStoredRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVariantMap, decoded);
        QCOMPARE(decode(bytes), decoded);
    }

    void rollers_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<bool>("pushButton");
        QTest::addColumn<QVariantMap>("keyInfo");
        QTest::addColumn<QByteArray>("bytes"); // empty: refused

        const QVariantMap mouse {
            {"MouseKeyList", ints({240})}, {"X", 5}, {"VerticalRoller", 253}, {"HorizontalRoller", 3}};
        QTest::newRow("knob: wheel steps only") << 4 << false << mouse << record({4, 0, 0, 0, 0, 253, 3});
        QTest::newRow("push button: buttons only") << 4 << true << mouse << record({4, 0x01});
        QTest::newRow("zoom") << 15 << false
                              << QVariantMap {{"verRoller", 253}, {"X", -1}, {"Y", 2}, {"mouse_key", 0xF2}}
                              << record({15, 0x01, 0xE0, 0, 0, 0, 0, 0, 0xF4, 0x01, 0xF2, 0xF0, 0xFF, 0x02, 253});
        QTest::newRow("profile switch keeps its profile")
            << 9 << false << QVariantMap {{"KeyCode", 36}, {"Index", 3}} << record({9, 0x24, 0x03});
        QTest::newRow("held button") << 5 << true << QVariantMap {{"MouseKeyList", ints({241})}, {"SKeyType", 0}}
                                     << record({5, 0x02, 0, 0xFF, 0xFF});
        QTest::newRow("media") << 2 << false << QVariantMap {{"KeyCode", 0xE9}} << record({2, 0xE9});
        QTest::newRow("type 0") << 0 << false << QVariantMap() << QByteArray();
        QTest::newRow("type 6") << 6 << false << QVariantMap {{"ScrollGrids", 3}} << QByteArray();
    }

    void rollers()
    {
        QFETCH(int, keyType);
        QFETCH(bool, pushButton);
        QFETCH(QVariantMap, keyInfo);
        QFETCH(QByteArray, bytes);
        const std::optional<QByteArray> encoded = m_codec.encodeRoller(keyType, pushButton, keyInfo);
        QCOMPARE(bool(encoded), !bytes.isEmpty());
        QCOMPARE(encoded.value_or(QByteArray()).toHex(' '), bytes.toHex(' '));
    }

    void zoomReadsItsStep()
    {
        const QByteArray zoom = m_codec.encodeRoller(15, false, {{"verRoller", 253}}).value_or(QByteArray());
        QCOMPARE(zoom.size(), KeyRecordCodec::RecordSize);
        QCOMPARE(KeyRecordCodec::decodeZoom(reinterpret_cast<const unsigned char*>(zoom.constData()) + 1),
                 (QVariantMap {{"sKeyCode", 253}}));
    }
};

TAVIX_TEST_MAIN(TestKeyRecordCodec)
#include "tst_keyrecordcodec.moc"
