#include "TestMain.h"

#include "Bytes.h"
#include "OpenedKeyboard.h"
#include "keyboard/KeyBoard.h"
#include "keyboard/KeyboardTiming.h"

#include <functional>
#include <memory>

namespace {

constexpr int Slot = 3;

QString at(quint32 address)
{
    return QStringLiteral("0x") + QString::number(address, 16);
}

QString written(int count, quint32 address, const QByteArray& data = QByteArray())
{
    QString text = QStringLiteral("write %1 at %2").arg(count).arg(at(address));
    return data.isEmpty() ? text : text + ": " + QString(data.toHex(' '));
}

QVariantMap key(int code, int action)
{
    return {{"Type", 0}, {"KeyCode", code}, {"Action", action}};
}

// The worked example: a press of A, 100 ms, its release, twice.
const QVariantList Tap {key(4, 1), QVariantMap {{"Type", 2}, {"Delay", 100}}, key(4, 0)};

QVariantMap macro(int id, const QString& name, const QVariantList& elements, int cycles = 2)
{
    return {{"ID", id},
            {"Name", name},
            {"PlayType", 1},
            {"CycleNumber", cycles},
            {"IgnoreDelay", false},
            {"InfoList", elements}};
}

QVariantMap stored(int id, const QVariantList& elements)
{
    QVariantMap read = macro(id, QString(), elements);
    read.remove("Name");
    return read;
}

QVariantList presses(int n)
{
    QVariantList elements;
    for (int i = 0; i < n; ++i)
        elements.append(key(4 + i % 20, 1));
    return elements;
}

QVariantMap missing()
{
    return KeyBoard::getReturnResults("0", "获取的宏信息不存在！", QVariantMap());
}

QVariantMap listed(const QVariantList& macros)
{
    return KeyBoard::getReturnResults("1", "获取宏信息成功", macros);
}

using Operation = std::function<bool(KeyBoard&)>;

} // namespace

Q_DECLARE_METATYPE(Operation)

// Macros on a simulated keyboard: the writes of a store, a rename and a
// delete, listing and reading back, and the requests refused before
// anything is sent.
class TestKeyBoardMacros : public QObject
{
    Q_OBJECT

private:
    OpenedKeyboard<KeyBoard> m_keyboard;
    KeyBoard* m_device = nullptr;

    SimFirmware& firmware() { return m_keyboard.firmware(); }

private slots:
    void initTestCase() { KeyboardTiming::setWaitsForTest(false); }

    void init()
    {
        QVERIFY(m_keyboard.open());
        m_device = &m_keyboard.device();
    }

    void cleanup() { m_keyboard.close(); }

    void storesAndReadsBack()
    {
        const quint32 slot = SimFirmware::keyboardMacroSlot(Slot);
        const quint32 name = SimFirmware::keyboardMacroName(Slot);
        QVERIFY(m_device->setMacro(macro(Slot, "Fire", Tap)));
        QCOMPARE(firmware().memoryRequests(),
                 (QStringList {written(10, slot, QByteArray::fromHex("0a000200c90004000004")), written(0, slot + 10),
                               written(16, name, QByteArray("Fire").leftJustified(16, '\0')), written(0, name + 1)}));
        const int first = m_keyboard.requestCount();
        QCOMPARE(m_device->getMacro(Slot), stored(Slot, Tap));
        QCOMPARE(m_keyboard.requestsFrom(first), QStringList {"read 24 at " + at(slot)});
        QCOMPARE(m_device->getMacroInfo(), listed({QVariantMap {{"ID", Slot}, {"Name", "Fire"}}}));
    }

    void readsInChunks_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("header alone: one chunk") << 0 << QList<int> {24};
        QTest::newRow("46 bytes: a chunk and the rest") << 14 << QList<int> {24, 22};
        QTest::newRow("49 bytes: two chunks and one byte") << 15 << QList<int> {24, 24, 1};
        QTest::newRow("511 bytes") << 169 << QList<int> {24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24,
                                                         24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 7};
    }

    // A record of L bytes is read in chunks of 24, and no byte past L.
    void readsInChunks()
    {
        QFETCH(int, keys);
        QFETCH(QList<int>, counts);
        const QVariantList elements = presses(keys);
        QVERIFY(m_device->setMacro(macro(Slot, "Long", elements)));
        const int first = m_keyboard.requestCount();
        QCOMPARE(m_device->getMacro(Slot).value("InfoList").toList().size(), elements.size());
        QStringList reads;
        for (int chunk = 0; chunk < counts.size(); ++chunk) {
            reads << QStringLiteral("read %1 at %2")
                         .arg(counts.at(chunk))
                         .arg(at(SimFirmware::keyboardMacroSlot(Slot) + quint32(24 * chunk)));
        }
        QCOMPARE(m_keyboard.requestsFrom(first), reads);
    }

    void readsNoMacro_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("L 0") << Bytes::of({0, 0, 2, 0});
        QTest::newRow("L 513") << Bytes::of({0x01, 0x02, 2, 0});
    }

    void readsNoMacro()
    {
        QFETCH(QByteArray, header);
        firmware().writeMemory(SimFirmware::keyboardMacroSlot(Slot), header);
        QCOMPARE(m_device->getMacro(Slot), missing());
        QCOMPARE(firmware().memoryRequests().size(), 1);
    }

    void readFails()
    {
        QVERIFY(m_device->setMacro(macro(Slot, "Long", presses(20))));
        firmware().failRequest(2, SimFirmware::StatusError);
        QCOMPARE(m_device->getMacro(Slot), KeyBoard::getReturnResults("0", "获取宏的详细信息失败！", QVariantMap()));
    }

    // One read of 16 bytes per name: blank names and erased records (0xFF)
    // are no macros.
    void lists()
    {
        firmware().writeMemory(SimFirmware::keyboardMacroName(0), "Alpha");
        firmware().writeMemory(SimFirmware::keyboardMacroName(1), "    ");
        firmware().writeMemory(SimFirmware::keyboardMacroName(2), QByteArray(16, char(0xFF)));
        firmware().writeMemory(SimFirmware::keyboardMacroName(4), " Beta ");
        firmware().writeMemory(SimFirmware::keyboardMacroName(49), "0123456789abcdef");
        const QVariantMap answer = m_device->getMacroInfo();
        QCOMPARE(answer,
                 listed({QVariantMap {{"ID", 0}, {"Name", "Alpha"}}, QVariantMap {{"ID", 4}, {"Name", "Beta"}},
                         QVariantMap {{"ID", 49}, {"Name", "0123456789abcdef"}}}));
        const QStringList requests = firmware().memoryRequests();
        QCOMPARE(requests.size(), 50);
        QCOMPARE(requests.last(), "read 16 at " + at(SimFirmware::keyboardMacroName(49)));
    }

    void listingStopsAtAFailure()
    {
        firmware().writeMemory(SimFirmware::keyboardMacroName(0), "Alpha");
        firmware().writeMemory(SimFirmware::keyboardMacroName(3), "Gamma");
        firmware().failRequest(3, SimFirmware::StatusError);
        QCOMPARE(m_device->getMacroInfo(),
                 KeyBoard::getReturnResults("0", "获取宏信息失败！",
                                            QVariantList {QVariantMap {{"ID", 0}, {"Name", "Alpha"}}}));
        QCOMPARE(firmware().memoryRequests().size(), 3);
    }

    void deletes()
    {
        QVERIFY(m_device->setMacro(macro(Slot, "Fire", Tap)));
        const quint32 slot = SimFirmware::keyboardMacroSlot(Slot);
        const quint32 name = SimFirmware::keyboardMacroName(Slot);
        const int first = m_keyboard.requestCount();
        QVERIFY(m_device->deleteMacro(Slot));
        QCOMPARE(m_keyboard.requestsFrom(first),
                 (QStringList {written(24, slot, QByteArray(24, '\0')), written(0, slot + 1),
                               written(16, name, QByteArray(16, '\0')), written(0, name + 1)}));
        QCOMPARE(m_device->getMacroInfo(), listed({}));
        QCOMPARE(m_device->getMacro(Slot), missing());
    }

    void deleteStopsAtAFailure()
    {
        firmware().failRequest(3, SimFirmware::StatusError);
        QVERIFY(!m_device->deleteMacro(Slot));
        QCOMPARE(firmware().memoryRequests().size(), 3);
    }

    void renames()
    {
        QVERIFY(m_device->setMacro(macro(Slot, "Fire", Tap)));
        QVERIFY(m_device->setMacroName(Slot, "连发连发连发"));
        QCOMPARE(m_device->getMacroInfo(), listed({QVariantMap {{"ID", Slot}, {"Name", "连发连发连"}}}));
        QCOMPARE(m_device->getMacro(Slot), stored(Slot, Tap));
    }

    void refusedUnsent_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("store, id 50") << Operation([](KeyBoard& k) { return k.setMacro(macro(50, "Fire", Tap)); });
        QTest::newRow("store, id -1") << Operation([](KeyBoard& k) { return k.setMacro(macro(-1, "Fire", Tap)); });
        QTest::newRow("store, 65534 repetitions")
            << Operation([](KeyBoard& k) { return k.setMacro(macro(Slot, "Fire", Tap, 65534)); });
        QTest::newRow("store, key code 247")
            << Operation([](KeyBoard& k) { return k.setMacro(macro(Slot, "Fire", {key(247, 1)})); });
        QTest::newRow("store, no name") << Operation([](KeyBoard& k) { return k.setMacro(macro(Slot, "", Tap)); });
        QTest::newRow("store, a blank name")
            << Operation([](KeyBoard& k) { return k.setMacro(macro(Slot, "  ", Tap)); });
        QTest::newRow("store, 170 keys") << Operation(
            [](KeyBoard& k) { return k.setMacro(macro(Slot, "Fire", presses(170))); });
        QTest::newRow("rename, id 50") << Operation([](KeyBoard& k) { return k.setMacroName(50, "Fire"); });
        QTest::newRow("rename, no name") << Operation([](KeyBoard& k) { return k.setMacroName(Slot, ""); });
        QTest::newRow("delete, id -1") << Operation([](KeyBoard& k) { return k.deleteMacro(-1); });
        QTest::newRow("read, id 50") << Operation([](KeyBoard& k) { return k.getMacro(50) != missing(); });
    }

    void refusedUnsent()
    {
        QFETCH(Operation, operation);
        QVERIFY(!operation(*m_device));
        QCOMPARE(firmware().received().size(), 0);
    }

    // Written in part, the slot reads as empty; refused from the start, it
    // keeps the macro it held.
    void failedStores_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<QStringList>("tail");
        QTest::addColumn<bool>("kept");
        const quint32 slot = SimFirmware::keyboardMacroSlot(Slot);
        const QStringList clearing {written(24, slot, QByteArray(24, '\0')), written(0, slot + 1)};
        QTest::newRow("second chunk") << 2 << clearing << false;
        QTest::newRow("closing write") << 3 << clearing << false;
        QTest::newRow("first chunk") << 1 << QStringList() << true;
    }

    void failedStores()
    {
        QFETCH(int, failing);
        QFETCH(QStringList, tail);
        QFETCH(bool, kept);
        QVERIFY(m_device->setMacro(macro(Slot, "Fire", Tap)));
        const QVariantList longer = presses(10); // 34 bytes: two chunks
        const int first = m_keyboard.requestCount();
        firmware().failRequest(failing, SimFirmware::StatusError);
        QVERIFY(!m_device->setMacro(macro(Slot, "Burst", longer)));
        QCOMPARE(m_keyboard.requestsFrom(first).mid(failing), tail);
        QCOMPARE(m_device->getMacro(Slot), kept ? stored(Slot, Tap) : missing());
    }
};

TAVIX_TEST_MAIN(TestKeyBoardMacros)
#include "tst_keyboardmacros.moc"
