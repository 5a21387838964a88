#include "TestMain.h"

#include "Bytes.h"
#include "LogCapture.h"
#include "MacroMaps.h"
#include "PluggedTelinkMouse.h"
#include "mouse/MouseTiming.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <future>

using namespace MacroMaps;
using namespace TelinkModels;

namespace {

quint32 keyRecord(int keyId)
{
    return SimTelinkMouse::KeyRecords + quint32(4 * keyId);
}

quint32 macroSlot(int id)
{
    return SimTelinkMouse::MacroSlots + quint32(4096 * id);
}

QVariantMap keyMap(int keyId, int keyType, const QVariantMap& info = {})
{
    return {{"KeyID", keyId}, {"KeyType", keyType}, {"KeyInfo", info}};
}

QVariantMap roller(int code, int vertical, int horizontal)
{
    return {{"KeyCode", code}, {"MouseKeyList", QVariantList()}, {"X", 0},
            {"Y", 0},          {"VerticalRoller", vertical},     {"HorizontalRoller", horizontal}};
}

QVariantList rows(const QVariantMap& answer)
{
    return answer.value("DataList").toList();
}

// What a macro map reads back as: no name, its ID, its events.
QVariantMap readBack(const QVariantMap& written, const QVariantList& events)
{
    QVariantMap read = written;
    read.remove("Name");
    read.insert("InfoList", events);
    return read;
}

QStringList heads(const QStringList& requests)
{
    QStringList result;
    for (const QString& request : requests)
        result.append(request.section(':', 0, 0));
    return result;
}

} // namespace

// The key records, macros and pairing matrix of the Telink mice (and the
// NearLink BS21E and AI mice on their memory), on a simulated Telink mouse.
class TestTelinkKeysAndMacros : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PluggedTelinkMouse> m_mouse;

    void plug(const QString& model, const QString& connectType = QStringLiteral("wired"))
    {
        m_mouse.reset();
        m_mouse = std::make_unique<PluggedTelinkMouse>(model, connectType);
        QVERIFY(m_mouse->device);
        QVERIFY(openAndWait(*m_mouse->device, m_mouse->sim.path()));
    }
    BaseDevice& device() { return *m_mouse->device; }
    SimTelinkMouse& sim() { return m_mouse->sim; }
    SimFirmware& firmware() { return m_mouse->sim.firmware; }
    QStringList memoryRequests() { return firmware().memoryRequests(); }

private slots:
    void init()
    {
        MouseTiming timing;
        timing.macroSettleMs = 0;
        timing.macroReadPauseMs = 0;
        MouseTiming::setForTest(timing);
    }
    void cleanup()
    {
        m_mouse.reset();
        MouseTiming::setForTest(MouseTiming {});
    }

    // Each class writes its record and reads it back as what was written.
    void keyRecords_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("keyId");
        QTest::addColumn<QVariantMap>("written");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("readType");
        QTest::addColumn<QVariantMap>("readInfo");

        for (const QString& model : {Telink, NearLink21E, TelinkAi}) {
            const char* name = model == Telink ? "Telink" : model == TelinkAi ? "AI" : "BS21E";
            auto row = [name](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, what)));
            };
            row("disabled") << model << 3 << keyMap(3, 0) << Bytes::of({0x07, 0, 0, 0}) << 0
                            << QVariantMap {{"KeyCode", 0}};
            row("no KeyType") << model << 3 << QVariantMap {{"KeyID", 3}} << Bytes::of({0x07, 0, 0, 0}) << 0
                              << QVariantMap {{"KeyCode", 0}};
            row("wheel back") << model << 4 << keyMap(4, 6, {{"VerticalRoller", 255}}) << Bytes::of({0x0B, 0, 2, 0})
                              << 6 << roller(2, 255, 0);
            row("wheel forward") << model << 9 << keyMap(9, 6, {{"VerticalRoller", 1}}) << Bytes::of({0x0B, 0, 1, 0})
                                 << 6 << roller(1, 1, 0);
            row("buttons") << model << 0 << keyMap(0, 4, {{"MouseKeyList", QVariantList {0xF0, 0xF1}}})
                           << Bytes::of({0x03, 0, 0x03, 0}) << 4
                           << QVariantMap {{"MouseKeyList", QVariantList {0xF0, 0xF1}}};
            row("button past the table") << model << 1 << keyMap(1, 4, {{"MouseKeyList", QVariantList {0x20, 0xF3}}})
                                         << Bytes::of({0x03, 0, 0x08, 0}) << 4
                                         << QVariantMap {{"MouseKeyList", QVariantList {0xF3}}};
            row("shortcut") << model << 2
                            << keyMap(2, 15,
                                      {{"ModifyKeyList", QVariantList {0xE1, 0x10, 0xE3}},
                                       {"KeyCodeList", QVariantList {0x06, 0x07}}})
                            << Bytes::of({0x02, 0, 0x0A, 0x06}) << 15
                            << QVariantMap {{"KeyCodeList", QVariantList {0x06}},
                                            {"ModifyKeyList", QVariantList {0xE1, 0xE3}}};
            row("key") << model << 5 << keyMap(5, 1, {{"KeyCodeList", QVariantList {0x04, 0x05, 0x06}}})
                       << Bytes::of({0x01, 0, 0x04, 0}) << 1 << QVariantMap {{"KeyCodeList", QVariantList {0x04}}};
            row("multimedia") << model << 6 << keyMap(6, 2, {{"KeyCode", 0x192}}) << Bytes::of({0x04, 0, 0x01, 0x92})
                              << 2 << QVariantMap {{"KeyCode", 0x192}};
            row("macro") << model << 7 << keyMap(7, 8, {{"MacroID", 3}}) << Bytes::of({0x05, 0, 3, 0}) << 8
                         << QVariantMap {{"MacroID", 3}};
            row("DPI cycle") << model << 8 << keyMap(8, 50, {{"KeyCode", 3}}) << Bytes::of({0x08, 0, 3, 0}) << 50
                             << QVariantMap {{"KeyCode", 3}};
            row("erased") << model << 9 << keyMap(9, 53) << Bytes::of({0xFF, 0xFF, 0xFF, 0xFF}) << 6
                          << QVariantMap {{"MouseKeyList", QVariantList()},
                                          {"X", 0},
                                          {"Y", 0},
                                          {"VerticalRoller", 1},
                                          {"HorizontalRoller", 0}};
            if (model == TelinkAi) {
                row("fire button") << model << 3 << keyMap(3, 51, {{"KeyCode", 2}}) << Bytes::of({0x09, 0, 2, 0}) << 51
                                   << QVariantMap {{"KeyCode", 2}};
                row("AI function") << model << 10 << keyMap(10, 55, {{"Type", 7}, {"SubType", 9}})
                                   << Bytes::of({0x0D, 0, 7, 9}) << 55 << QVariantMap {{"Type", 7}, {"SubType", 9}};
            } else {
                row("fire button") << model << 3 << keyMap(3, 51, {{"KeyCode", 2}}) << Bytes::of({0x03, 0, 1, 1}) << 51
                                   << QVariantMap {{"KeyCode", 2}};
            }
            const int tail = model == NearLink21E ? 0x00 : 0xFF;
            row("horizontal wheel") << model << 7 << keyMap(7, 7, {{"HorizontalRoller", 1}})
                                    << Bytes::of({0x0C, 0, 2, tail}) << 7 << roller(2, 0, 1);
        }
    }

    void keyRecords()
    {
        QFETCH(QString, model);
        QFETCH(int, keyId);
        QFETCH(QVariantMap, written);
        QFETCH(QByteArray, record);
        QFETCH(int, readType);
        QFETCH(QVariantMap, readInfo);
        plug(model);

        QVERIFY(device().setKey(written));
        QCOMPARE(memoryRequests().size(), 1);
        QCOMPARE(firmware().memory(keyRecord(keyId), 4).toHex(' '), record.toHex(' '));
        const QVariantList read = rows(device().getKeyInfoList({keyId}, 0));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().toMap().value("KeyType").toInt(), readType);
        QCOMPARE(read.first().toMap().value("KeyInfo").toMap(), readInfo);
    }

    // A type the record cannot hold, or a key without a record, is refused
    // with nothing written.
    void keysRefused_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("keyId");
        QTest::addColumn<int>("keyType");
        for (int type : {-1, 3, 5, 9, 14, 16, 49, 54, 55, 56})
            QTest::addRow("Telink, KeyType %d", type) << Telink << 0 << type;
        QTest::newRow("BS21E, KeyType 55") << NearLink21E << 0 << 55;
        QTest::newRow("AI, KeyType 56") << TelinkAi << 0 << 56;
        QTest::newRow("Telink, KeyID 11") << Telink << 11 << 0;
        QTest::newRow("BS21E, KeyID 12") << NearLink21E << 12 << 0;
    }

    void keysRefused()
    {
        QFETCH(QString, model);
        QFETCH(int, keyId);
        QFETCH(int, keyType);
        plug(model);
        QVERIFY(!device().setKey(keyMap(keyId, keyType, {{"KeyCode", 1}})));
        QVERIFY(memoryRequests().isEmpty());
    }

    // A failed read fails the list; an empty one asks nothing; a key
    // without a record gets no row.
    void keyList()
    {
        plug(Telink);
        firmware().writeMemory(keyRecord(2), Bytes::of({0x01, 0, 0x04, 0}));
        firmware().writeMemory(keyRecord(3), QByteArray(4, char(0xFF)));
        firmware().failRequest(2, SimFirmware::StatusError);
        LogCapture log(LogCapture::Quiet);
        const QVariantMap failed = device().getKeyInfoList({1, 2, 3}, 0);
        QCOMPARE(failed.value("code").toString(), QStringLiteral("0"));
        QVERIFY(rows(failed).isEmpty());
        // The keys after the failed one are not read.
        QCOMPARE(memoryRequests(), (QStringList {"read 16 at 0x604", "read 16 at 0x608"}));
        QVERIFY(log.texts(QtDebugMsg).contains("getKeyInfoList Fail!  false"));

        const int before = memoryRequests().size();
        const QVariantMap empty = device().getKeyInfoList({}, 0);
        QCOMPARE(empty.value("code").toString(), QStringLiteral("1"));
        QVERIFY(rows(empty).isEmpty());
        QCOMPARE(memoryRequests().size(), before);

        const QVariantList read = rows(device().getKeyInfoList({2, 11, 3}, 0));
        // A record per key asked, in the order asked.
        QCOMPARE(memoryRequests().mid(before), (QStringList {"read 16 at 0x608", "read 16 at 0x60c"}));
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0).toMap().value("ID").toInt(), 0);
        QCOMPARE(read.at(0).toMap().value("KeyType").toInt(), 1);
        QCOMPARE(read.at(1).toMap().value("ID").toInt(), 2);
        // Erased, key 3 is no wheel direction.
        QCOMPARE(read.at(1).toMap().value("KeyType").toInt(), 0);
    }

    // The list lets go of the mouse between its records: a key written
    // meanwhile waits a record or two, not the list, and the list shows it.
    void keyListLetsAWriteIn()
    {
        plug(Telink);
        sim().useRealTimings();
        QVariantList keys;
        for (int key = 0; key < 11; ++key)
            keys.append(key);
        auto list = std::async(std::launch::async, [this, keys] { return device().getKeyInfoList(keys, 0); });
        QElapsedTimer started;
        started.start();
        while (memoryRequests().isEmpty() && started.elapsed() < 1000)
            QThread::usleep(200);
        const int before = int(memoryRequests().size());
        QVERIFY(device().setKey(keyMap(10, 1, {{"KeyCodeList", QVariantList {0x04}}})));
        const QVariantList read = rows(list.get());
        const QStringList requests = memoryRequests();
        const int written = int(requests.indexOf(QRegularExpression("write 4 at 0x628: .*")));
        QVERIFY2(written >= before && written - before <= 3, qPrintable(requests.join(", ")));
        QCOMPARE(read.size(), 11);
        QCOMPARE(read.last().toMap().value("KeyInfo").toMap(), (QVariantMap {{"KeyCodeList", QVariantList {0x04}}}));
    }

    // What the mice read that they do not write: erased records on the
    // wheel's keys, and the BS21E mouse's own kind 0x07 records.
    void recordsRead_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("keyId");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("keyInfo");
        const QByteArray erased = Bytes::of({0xFF, 0xFF, 0xFF, 0xFF});
        const QVariantMap wheelLeft {
            {"MouseKeyList", QVariantList()}, {"X", 0}, {"Y", 0}, {"VerticalRoller", 0}, {"HorizontalRoller", 255}};
        QTest::newRow("erased, key 8") << Telink << 8 << erased << 7 << wheelLeft;
        QTest::newRow("byte 1 set") << Telink << 0 << Bytes::of({0x05, 1, 3, 0}) << 53 << QVariantMap();
        QTest::newRow("kind 0x0D off the AI mouse") << Telink << 0 << Bytes::of({0x0D, 0, 3, 4}) << 13 << QVariantMap();
        QTest::newRow("kind 0x00") << Telink << 0 << Bytes::of({0x00, 0, 4, 0}) << 0 << QVariantMap();
        QTest::newRow("kind 0x00 on the BS21E mouse")
            << NearLink21E << 1 << Bytes::of({0x00, 0, 4, 0}) << 0 << QVariantMap();
        QTest::newRow("fire button record on the AI mouse")
            << TelinkAi << 0 << Bytes::of({0x03, 0, 1, 1}) << 4 << QVariantMap {{"MouseKeyList", QVariantList {0xF0}}};
        QTest::newRow("BS21E tilt, key 7") << NearLink21E << 7 << Bytes::of({0x07, 0, 2, 0}) << 7 << roller(2, 0, 255);
        QTest::newRow("BS21E tilt, key 8") << NearLink21E << 8 << Bytes::of({0x07, 0, 8, 0}) << 7 << roller(8, 0, 1);
        QTest::newRow("BS21E tilt, key 2")
            << NearLink21E << 2 << Bytes::of({0x07, 0, 2, 0}) << 0 << QVariantMap {{"KeyCode", 0}};
        QTest::newRow("BS21E other step") << NearLink21E << 7 << Bytes::of({0x07, 0, 5, 0}) << 7 << QVariantMap();
        QTest::newRow("BS21E disabled") << NearLink21E << 7 << Bytes::of({0x07, 0, 0, 0}) << 0
                                        << QVariantMap {{"KeyCode", 0}};
    }

    void recordsRead()
    {
        QFETCH(QString, model);
        QFETCH(int, keyId);
        QFETCH(QByteArray, record);
        QFETCH(int, keyType);
        QFETCH(QVariantMap, keyInfo);
        plug(model);
        firmware().writeMemory(keyRecord(keyId), record);
        const QVariantList read = rows(device().getKeyInfoList({keyId}, 0));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().toMap().value("KeyType").toInt(), keyType);
        QCOMPARE(read.first().toMap().value("KeyInfo").toMap(), keyInfo);
    }

    void keySupport()
    {
        plug(NearLink21E);
        const QVariantMap limits = device().getKeySupportInfo().value("DataMap").toMap();
        QCOMPARE(limits.value("MaxCodeNum").toInt(), 1);
        QCOMPARE(limits.value("MaxModifyNum").toInt(), 3);
        QCOMPARE(limits.value("HideMouseFunc").toList(), QVariantList());
    }

    // Keys, buttons, moves, wheel steps and pauses in each play mode, read
    // back as written.
    void macroRoundTrip_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QVariantMap>("macro");
        QTest::addColumn<QVariantList>("events");
        const QVariantList mixed {key(4, 1), delay(50),       key(4, 0),    key(0xF1, 1, 1), delay(20),   move(-1, 2),
                                  delay(10), key(0xF1, 0, 1), wheel(5, -1), wheel(4, 1),     delay(30000)};
        // Without a pause the macro reads as one that ignores them.
        const QVariantList pressRelease {key(4, 1), key(4, 0)};
        for (const QString& model : {Telink, NearLink21E}) {
            const char* name = model == Telink ? "Telink" : "BS21E";
            QTest::addRow("%s, repeated", name) << model << macro(2, mixed, 1, 3) << mixed;
            QTest::addRow("%s, toggled", name) << model << macro(0, mixed, 2, 0) << mixed;
            QTest::addRow("%s, while held", name) << model << macro(11, pressRelease, 3, 0, true) << pressRelease;
            QTest::addRow("%s, press and release", name) << model << macro(1, pressRelease, 1, 1, true) << pressRelease;
            QTest::addRow("%s, pauses add up", name) << model << macro(1, {key(4, 1), delay(10), delay(15), key(4, 0)})
                                                     << QVariantList {key(4, 1), delay(25), key(4, 0)};
            QTest::addRow("%s, ignored pauses", name)
                << model << macro(1, {delay(300), key(4, 1), delay(300), key(4, 0), delay(5)}, 1, 1, true)
                << QVariantList {key(4, 1), delay(2), key(4, 0), delay(2)};
            QTest::addRow("%s, ending on a move", name)
                << model << macro(1, {key(4, 1), move(3, -4)}) << QVariantList {key(4, 1), move(3, -4), delay(1)};
        }
    }

    void macroRoundTrip()
    {
        QFETCH(QString, model);
        QFETCH(QVariantMap, macro);
        QFETCH(QVariantList, events);
        plug(model);
        QVERIFY(device().setMacro(macro));
        const int id = macro.value("ID").toInt();
        QCOMPARE(device().getMacro(id), readBack(macro, events));
        QCOMPARE(device().getMacroInfo().value("DataList").toList(),
                 (QVariantList {QVariantMap {{"ID", id}, {"Name", QStringLiteral("Macro%1").arg(id + 1)}}}));
    }

    // Whole pieces of 24 bytes, then the rest; nothing more.
    void macroPieces()
    {
        plug(Telink);
        const QVariantMap thirty = macro(0, {key(4, 1), key(4, 0), wheel(5, 1), wheel(5, -1)});
        QVERIFY(device().setMacro(thirty));
        QCOMPARE(heads(memoryRequests()), (QStringList {"write 24 at 0x1000", "write 6 at 0x1018"}));
        // The last wheel step closes the macro: a pause of 1.
        QCOMPARE(device().getMacro(0).value("InfoList").toList(), thirty.value("InfoList").toList() << delay(1));
        QCOMPARE(heads(memoryRequests().mid(2)), (QStringList {"read 24 at 0x1000", "read 6 at 0x1018"}));
    }

    // The empty macro: one empty unit on the Telink mice, the header alone
    // on the BS21E mouse; listed either way, and read back empty.
    void emptyMacro_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("Telink") << Telink << QByteArray::fromHex("0700feff000000");
        QTest::newRow("BS21E") << NearLink21E << QByteArray::fromHex("0400feff");
    }

    void emptyMacro()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, image);
        plug(model);
        QVERIFY(device().setMacro(macro(4, {}, 2)));
        QCOMPARE(firmware().memory(macroSlot(4), image.size()).toHex(' '), image.toHex(' '));
        QCOMPARE(device().getMacro(4).value("InfoList").toList(), QVariantList());
        QCOMPARE(rows(device().getMacroInfo()).size(), 1);
    }

    // On the BS21E mouse a pause after a move marks it while a button is
    // held: a drag.
    void dragMove()
    {
        plug(NearLink21E);
        QVERIFY(device().setMacro(macro(0, {key(0xF0, 1, 1), move(5, 0), delay(10), key(0xF0, 0, 1)})));
        QCOMPARE(firmware().memory(macroSlot(0) + 7, 3).toHex(' '), QByteArray::fromHex("1500f7").toHex(' '));
    }

    void macrosRefused_data()
    {
        QTest::addColumn<QVariantMap>("macro");
        QTest::newRow("ID 12") << macro(12, presses(1));
        QTest::newRow("ID -1") << macro(-1, presses(1));
        QTest::newRow("65534 cycles") << macro(0, presses(1), 1, 65534);
        QTest::newRow("4099 bytes") << macro(0, presses(1365));
    }

    void macrosRefused()
    {
        QFETCH(QVariantMap, macro);
        plug(Telink);
        QVERIFY(!device().setMacro(macro));
        QVERIFY(!device().deleteMacro(macro.value("ID").toInt() == 0 ? 12 : macro.value("ID").toInt()));
        QVERIFY(memoryRequests().isEmpty());
    }

    // A write that fails part-way unlists the slot.
    void partialMacroWrite()
    {
        plug(NearLink21E);
        firmware().failRequest(2, SimFirmware::StatusError);
        QVERIFY(!device().setMacro(macro(5, presses(10))));
        QCOMPARE(memoryRequests().last(), QStringLiteral("write 2 at 0x6000: 00 00"));
        QVERIFY(rows(device().getMacroInfo()).isEmpty());
        QCOMPARE(device().getMacro(5).value("msg").toString(), QStringLiteral("获取的宏信息不存在！"));
    }

    // A play type outside the three is stored as play word 0, which reads
    // back as play mode 1 with no cycle count.
    void playTypeOutsideTheModes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("playType");
        QTest::newRow("Telink, play type 0") << Telink << 0;
        QTest::newRow("Telink, play type 4") << Telink << 4;
        QTest::newRow("BS21E, play type -1") << NearLink21E << -1;
    }
    void playTypeOutsideTheModes()
    {
        QFETCH(QString, model);
        QFETCH(int, playType);
        plug(model);
        QVERIFY(device().setMacro(macro(3, presses(1), playType, 7)));
        QCOMPARE(firmware().memory(macroSlot(3) + 2, 2), Bytes::of({0, 0}));
        const QVariantMap read = device().getMacro(3);
        QCOMPARE(read.value("PlayType").toInt(), 1);
        QCOMPARE(read.value("CycleNumber").toInt(), 0);
    }

    // One request of a whole piece that clears the length word.
    void deleteMacro_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("Telink") << Telink;
        QTest::newRow("BS21E") << NearLink21E;
    }
    void deleteMacro()
    {
        QFETCH(QString, model);
        plug(model);
        QVERIFY(device().setMacro(macro(2, presses(4))));
        const int before = memoryRequests().size();
        QVERIFY(device().deleteMacro(2));
        const QString zeros = QString::fromLatin1(QByteArray(24, '\0').toHex(' '));
        QCOMPARE(memoryRequests().mid(before), QStringList {"write 4 at 0x3000: " + zeros});
        QVERIFY(rows(device().getMacroInfo()).isEmpty());
    }

    // Over Bluetooth LE the Telink mouse lists no macro, yet reads one;
    // the BS21E mouse lists them.
    void bleListing()
    {
        plug(Telink, QStringLiteral("ble"));
        firmware().writeMemory(macroSlot(3), QByteArray::fromHex("0a000100010004000004"));
        QVERIFY(rows(device().getMacroInfo()).isEmpty());
        QVERIFY(memoryRequests().isEmpty());
        QCOMPARE(device().getMacro(3).value("InfoList").toList(), (QVariantList {key(4, 1), key(4, 0)}));

        plug(NearLink21E, QStringLiteral("ble"));
        firmware().writeMemory(macroSlot(3), QByteArray::fromHex("0a000100010004000004"));
        QCOMPARE(rows(device().getMacroInfo()).size(), 1);
    }

    void deviceArray_data()
    {
        QTest::addColumn<QByteArray>("links");
        QTest::addColumn<QVector<int>>("ids");
        QTest::newRow("chain") << QByteArray::fromHex("82a8") << QVector<int> {2, 0, 5};
        QTest::newRow("b before a") << QByteArray::fromHex("02") << QVector<int> {0, 2};
        QTest::newRow("gaps skipped") << QByteArray::fromHex("00ff820000a8") << QVector<int> {2, 0, 5};
        QTest::newRow("self link first") << QByteArray::fromHex("9b82") << QVector<int> {3};
        QTest::newRow("the first link's chain") << QByteArray::fromHex("a1be") << QVector<int> {1, 4};
        QTest::newRow("cycle") << QByteArray::fromHex("8881") << QVector<int> {0, 1};
        QTest::newRow("every id in a cycle")
            << QByteArray::fromHex("88919aa3acb5be87") << QVector<int> {0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("no link") << QByteArray::fromHex("00ff00ff00ff00ff") << QVector<int>();
    }

    void deviceArray()
    {
        QFETCH(QByteArray, links);
        QFETCH(QVector<int>, ids);
        plug(Telink, QStringLiteral("wireless"));
        sim().setLinks(links);
        QCOMPARE(device().getDeviceArray(), ids);
    }

    // Written as the chain's links in request bytes 3 on, read back as the
    // chain.
    void writesDeviceArray()
    {
        plug(NearLink21E, QStringLiteral("wireless"));
        QVector<int> chain {2, 0, 5};
        QVERIFY(device().setDeviceArray(chain));
        const QByteArray request = firmware().received().last().bytes;
        QCOMPARE(request.mid(3, 3).toHex(' '), QByteArray::fromHex("82a800").toHex(' '));
        QCOMPARE(device().getDeviceArray(), chain);

        QVector<int> single {5};
        QVERIFY(device().setDeviceArray(single));
        QCOMPARE(firmware().received().last().bytes.leftJustified(32, '\0').mid(3, 29), QByteArray(29, '\0'));

        const int before = firmware().received().size();
        for (QVector<int> refused : {QVector<int> {0, 1, 2, 3, 4, 5, 6, 7, 0}, QVector<int> {1, 8}, QVector<int> {-1}})
            QVERIFY(!device().setDeviceArray(refused));
        QCOMPARE(firmware().received().size(), before);
    }

    // Whole words from 0x34, in pieces of 24 bytes.
    void rfBuffer()
    {
        plug(Telink, QStringLiteral("wireless"));
        QByteArray words;
        for (quint32 word = 0; word < 8; ++word)
            words += Bytes::le32(0x11111111u * word + 0x0100);
        firmware().writeMemory(SimTelinkMouse::RfBuffer, words);

        const QVector<unsigned int> read = device().getDeviceRFBuffer(32);
        QCOMPARE(read.size(), 8);
        QCOMPARE(read.at(7), 0x77777877u);
        QCOMPARE(heads(memoryRequests()), (QStringList {"read 24 at 0x34", "read 8 at 0x4c"}));
        QCOMPARE(device().getDeviceRFBuffer(24).size(), 6);
        QCOMPARE(device().getDeviceRFBuffer(6).size(), 2);
        const int before = memoryRequests().size();
        QVERIFY(device().getDeviceRFBuffer(0).isEmpty());
        QVERIFY(device().getDeviceRFBuffer(-4).isEmpty());
        QCOMPARE(memoryRequests().size(), before);

        firmware().failRequest(2, SimFirmware::StatusError);
        QVERIFY(device().getDeviceRFBuffer(32).isEmpty());
    }

    // The id in use is the raw byte; a switch makes another one the id.
    void deviceId()
    {
        plug(TelinkAi, QStringLiteral("wireless"));
        QCOMPARE(device().getDeviceID(), 255);
        QVERIFY(device().changeDeviceIndex(3));
        QCOMPARE(firmware().received().last().bytes.at(7), char(3));
        QCOMPARE(device().getDeviceID(), 3);
        QVERIFY(!device().changeDeviceIndex(8));
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(device().getDeviceID(), -1);
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(device().getDeviceArray().isEmpty());
    }
};

TAVIX_TEST_MAIN(TestTelinkKeysAndMacros)

#include "tst_telinkkeysandmacros.moc"
