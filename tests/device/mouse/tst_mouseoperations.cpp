#include "TestMain.h"

#include "Bytes.h"
#include "OpenedMouse.h"
#include "mouse/MouseTiming.h"
#include "protocol/CommandId.h"

#include <QSignalSpy>

#include <memory>

namespace {

const QString Model = QStringLiteral("Vantri V2");
constexpr quint32 KeyBase = 0x600;
constexpr quint32 MacroData = 0x1000;
constexpr quint32 MacroDirectory = 0x1000;
constexpr int MacroBufLen = 4096;

QByteArray memoryRequest(int count, quint32 address, const QByteArray& data = QByteArray())
{
    return Bytes::of({count}) + Bytes::le32(address) + data;
}

quint32 macroRecord(int id)
{
    return MacroData + quint32(id * MacroBufLen);
}

QVariantMap element(int type, int code, int action)
{
    return {{"Type", type}, {"KeyCode", code}, {"Action", action}};
}

QVariantMap delay(int ms)
{
    return {{"Type", 2}, {"Delay", ms}};
}

// Key 0x04 pressed, 100 ms, released; played three times.
QVariantMap pressRelease(int id, bool ignoreDelay = false)
{
    return {{"ID", id},
            {"Name", QStringLiteral("Macro %1").arg(id)},
            {"PlayType", 1},
            {"CycleNumber", 3},
            {"IgnoreDelay", ignoreDelay},
            {"InfoList", QVariantList {element(0, 4, 1), delay(100), element(0, 4, 0)}}};
}

} // namespace

// The key records, DPI levels and macros of the mouse base, on a simulated
// mouse.
class TestMouseOperations : public QObject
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
    QList<QByteArray> sent() const { return m_mouse->sentMemoryRequests(); }

private slots:
    void initTestCase() { MouseTiming::setForTest(MouseTiming {0}); }
    void cleanupTestCase() { MouseTiming::setForTest(MouseTiming {}); }
    void cleanup() { m_mouse.reset(); }

    void setKey()
    {
        plug("wired");
        const QVariantMap shortcut {{"ModifyKeyList", QVariantList {0xE0, 0xE2}}, {"KeyCodeList", QVariantList {0x06}}};
        QVERIFY(device().setKey({{"KeyID", 3}, {"KeyType", 15}, {"KeyInfo", shortcut}}));
        QCOMPARE(sent(), QList<QByteArray> {memoryRequest(4, KeyBase + 12, Bytes::of({0x02, 0, 0x05, 0x06}))});

        QVERIFY(!device().setKey({{"KeyID", 3}, {"KeyType", 54}}));
        QVERIFY(!device().setKey({{"KeyID", 15}, {"KeyType", 1}}));
        QVERIFY(!device().setKey({{"KeyID", -1}, {"KeyType", 1}}));
        QVERIFY(!device().setKey({{"KeyID", 3}, {"KeyType", 9}}));
        QCOMPARE(sent().size(), 1);

        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().setKey({{"KeyID", 3}, {"KeyType", 0}}));
    }

    void keyList_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QList<int>>("pieces");
        QTest::newRow("cable") << "wired" << QList<int> {20, 20, 20};
        QTest::newRow("Bluetooth LE") << "ble" << QList<int> {12, 12, 12, 12, 12};
    }

    void keyList()
    {
        QFETCH(QString, connectType);
        QFETCH(QList<int>, pieces);
        plug(connectType);
        firmware().writeMemory(KeyBase, Bytes::of({0x00, 0, 0x04, 0, 0x08, 0, 1, 0, 0x03, 0, 0x01, 0, 0x08, 0, 2, 0}));

        const QVariantMap result = device().getKeyInfoList({3, 0}, 0);
        QCOMPARE(result.value("code").toString(), QStringLiteral("1"));
        const QVariantList rows = result.value("DataList").toList();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].toMap().value("ID").toInt(), 0);
        QCOMPARE(rows[0].toMap().value("KeyID").toInt(), 3);
        QCOMPARE(rows[0].toMap().value("KeyType").toInt(), 50);
        QCOMPARE(rows[1].toMap().value("ID").toInt(), 1);
        QCOMPARE(rows[1].toMap().value("KeyInfo").toMap().value("KeyCodeList"), QVariant(QVariantList {4}));
        QList<int> counts;
        for (const QByteArray& request : sent())
            counts.append(quint8(request.at(0)));
        QCOMPARE(counts, pieces);

        const QVariantList dpiKeys = device().getDPIKeyInfoList({0, 1, 2, 3}, 0).value("DataList").toList();
        QCOMPARE(dpiKeys.size(), 2);
        QCOMPARE(dpiKeys[0].toMap().value("KeyID").toInt(), 1);
        QCOMPARE(dpiKeys[1].toMap().value("KeyID").toInt(), 3);

        // A key without a record gets no row; the others keep their place.
        const QVariantList past = device().getKeyInfoList({15, 3}, 0).value("DataList").toList();
        QCOMPARE(past.size(), 1);
        QCOMPARE(past[0].toMap().value("ID").toInt(), 1);
        QCOMPARE(past[0].toMap().value("KeyID").toInt(), 3);
        firmware().failRequest(2, SimFirmware::StatusError);
        const QVariantMap failed = device().getKeyInfoList({0}, 0);
        QCOMPARE(failed.value("code").toString(), QStringLiteral("0"));
        QVERIFY(failed.value("DataList").toList().isEmpty());
    }

    // Over Bluetooth LE the same records arrive in pieces, and read back.
    void dpiLevels_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QList<int>>("writes");
        QTest::newRow("cable") << "wired" << QList<int> {20, 16};
        QTest::newRow("Bluetooth LE") << "ble" << QList<int> {12, 8, 12, 4};
    }

    void dpiLevels()
    {
        QFETCH(QString, connectType);
        QFETCH(QList<int>, writes);
        plug(connectType);
        firmware().writeMemory(SimMouse::DpiLevel, Bytes::of({0, 0xA, 0xB, 0xC}));
        const QVariantList values {400, 800, 1600};
        const QVariantMap map {{"Size", 3}, {"DPIListX", values}, {"DPIListY", values}, {"CurDpiGear", 2}};
        const int before = sent().size();
        QVERIFY(device().setDPIListInfo(map));
        const QByteArray levels =
            Bytes::of({0x90, 0x01, 0x20, 0x03, 0x40, 0x06, 0x20, 0x03, 0x20, 0x03, 0x20, 0x03, 0x20, 0x03});
        QCOMPARE(firmware().memory(SimMouse::DpiRecord, 20), levels + Bytes::of({2, 0, 1, 0xA, 0xB, 0xC}));
        QCOMPARE(firmware().memory(SimMouse::YDpiRecord, 16), levels + Bytes::of({0, 0}));
        QList<int> counts;
        for (const QByteArray& request : sent().mid(before + 1))
            counts.append(quint8(request.at(0)));
        QCOMPARE(counts, writes);

        const QVariantMap read = device().getDPIListInfo();
        QCOMPARE(read.value("code").toString(), QStringLiteral("1"));
        QCOMPARE(read.value("DataMap").toMap().value("Size").toInt(), 3);
        QCOMPARE(read.value("DataMap").toMap().value("CurDpiGear").toInt(), 2);
        QCOMPARE(read.value("DataMap").toMap().value("DPIListX").toList().size(), 3);

        QVERIFY(!device().setDPIListInfo({{"Size", 8}, {"CurDpiGear", 1}}));
        firmware().writeMemory(SimMouse::DpiRecord + 14, Bytes::of({0xFF}));
        QCOMPARE(device().getDPIListInfo().value("code").toString(), QStringLiteral("0"));
    }

    void currentDpiLevel()
    {
        plug("wired");
        QSignalSpy changes(&device(), &BaseDevice::emitDpiChange);
        firmware().writeMemory(SimMouse::DpiLevel, Bytes::of({0, 0xA, 0xB, 0xC}));
        // Before any DPI map is known: the level changes, nothing is announced.
        QVERIFY(device().setCurDPIGear(2));
        QCOMPARE(changes.size(), 0);

        const QVariantMap map {{"Size", 3},
                               {"DPIListX", QVariantList {400, 800, 1600}},
                               {"DPIListY", QVariantList {500, 900, 1700}},
                               {"CurDpiGear", 1}};
        QVERIFY(device().setDPIListInfo(map));
        QVERIFY(device().setCurDPIGear(3));
        QCOMPARE(firmware().memory(SimMouse::DpiLevel, 4), Bytes::of({2, 0xA, 0xB, 0xC}));
        QCOMPARE(changes.size(), 1);
        const QVariantMap change = changes.first().first().toMap();
        QCOMPARE(change.value("DpiLevel").toInt(), 3);
        QCOMPARE(change.value("DpiX").toInt(), 1600);
        QCOMPARE(change.value("DpiY").toInt(), 1700);

        // Chosen again, it is written again (the mouse may have left it);
        // levels it cannot have are not.
        const int before = sent().size();
        QVERIFY(device().setCurDPIGear(3));
        QCOMPARE(sent().size(), before + 2);
        QVERIFY(!device().setCurDPIGear(8));
        QVERIFY(!device().setCurDPIGear(0));
        QCOMPARE(sent().size(), before + 2);
        QCOMPARE(changes.size(), 2);

        firmware().writeMemory(SimMouse::DpiLevel, Bytes::of({0}));
        QCOMPARE(device().getCurDPIGear().value("DataMap").toMap().value("CurDpiGear").toInt(), 1);
        QCOMPARE(device().cachedDpiLevel(), 1);
    }

    void storeMacro()
    {
        plug("wired");
        QVERIFY(device().setMacro(pressRelease(2)));
        QCOMPARE(firmware().memory(macroRecord(2), 10), Bytes::of({0x0A, 0, 0x03, 0, 0xC9, 0, 0x04, 0, 0, 0x04}));
        QCOMPARE(firmware().memory(MacroDirectory + 32, 16), QByteArray("Macro 2").leftJustified(16, '\0'));
        const QVariantMap read = device().getMacro(2);
        QVariantMap expected = pressRelease(2);
        expected.remove("Name");
        QCOMPARE(read, expected);

        QVERIFY(device().setMacro(pressRelease(3, true)));
        QCOMPARE(firmware().memory(macroRecord(3) + 4, 2), Bytes::of({0x33, 0}));
        QCOMPARE(device().getMacro(3).value("IgnoreDelay").toBool(), true);
    }

    void moveEvent()
    {
        plug("wired");
        const QVariantMap move {{"Type", 3}, {"X", -1}, {"Y", 2}};
        QVERIFY(device().setMacro({{"ID", 1}, {"Name", "m"}, {"PlayType", 3}, {"InfoList", QVariantList {move}}}));
        QCOMPARE(firmware().memory(macroRecord(1), 10), Bytes::of({10, 0, 0xFF, 0xFF, 3, 0, 0xF7, 0xF0, 0xFF, 0x02}));
        const QVariantMap read = device().getMacro(1);
        QCOMPARE(read.value("PlayType").toInt(), 3);
        QCOMPARE(read.value("InfoList").toList(), (QVariantList {move, delay(1)}));
    }

    // Records longer than a piece are read in whole pieces and the rest.
    void macroPieces_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("pieces");
        QTest::newRow("24") << 24 << QList<int> {24};
        QTest::newRow("25") << 25 << QList<int> {24, 1};
        QTest::newRow("48") << 48 << QList<int> {24, 24};
    }

    void macroPieces()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, pieces);
        plug("wired");
        QByteArray record = Bytes::of({length, 0, 1, 0});
        while (record.size() < length)
            record.append(Bytes::of({0, 0, 4}));
        firmware().writeMemory(macroRecord(1), record.left(length));
        QCOMPARE(device().getMacro(1).value("ID").toInt(), 1);
        QList<int> counts;
        for (const QByteArray& request : sent())
            counts.append(quint8(request.at(0)));
        QCOMPARE(counts, pieces);
    }

    void deleteMacro()
    {
        plug("wired");
        for (int id : {1, 2, 3})
            QVERIFY(device().setMacro(pressRelease(id)));
        QVERIFY(device().deleteMacro(2));
        QCOMPARE(device().getMacro(2).value("msg").toString(), QStringLiteral("获取的宏信息不存在！"));
        QCOMPARE(device().getMacro(1).value("CycleNumber").toInt(), 3);
        QCOMPARE(device().getMacro(3).value("CycleNumber").toInt(), 3);
        const QVariantList listed = device().getMacroInfo().value("DataList").toList();
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed[0].toMap().value("ID").toInt(), 1);
        QCOMPARE(listed[1].toMap().value("Name").toString(), QStringLiteral("Macro 3"));
    }

    // Macro 0's record would lie over the names; IDs past the table have no
    // record; a nameless macro writes nothing.
    void refusedMacros()
    {
        plug("wired");
        firmware().writeMemory(MacroDirectory, QByteArray(16, char(0xFF)));
        QVERIFY(!device().setMacro(pressRelease(0)));
        QVERIFY(!device().deleteMacro(0));
        QVERIFY(!device().setMacro(pressRelease(12)));
        QVERIFY(!device().setMacroName(-1, "x"));
        QVariantMap nameless = pressRelease(4);
        nameless.insert("Name", " ");
        QVERIFY(!device().setMacro(nameless));
        QVERIFY(sent().isEmpty());
        QCOMPARE(device().getMacro(0).value("code").toString(), QStringLiteral("0"));
        QVERIFY(device().getMacroInfo().value("DataList").toList().isEmpty());
    }

    void multiMacro()
    {
        plug("wired");
        QVERIFY(device().setMultMacro(pressRelease(0)));
        QCOMPARE(firmware().memory(0x11000, 10), Bytes::of({0x0A, 0, 0x03, 0, 0xC9, 0, 0x04, 0, 0, 0x04}));
        QCOMPARE(device().getMultMacro(0).value("CycleNumber").toInt(), 3);
        QVERIFY(device().deleteMultMacro(0));
        QCOMPARE(device().getMultMacro(0).value("code").toString(), QStringLiteral("0"));
    }
};

TAVIX_TEST_MAIN(TestMouseOperations)
#include "tst_mouseoperations.moc"
