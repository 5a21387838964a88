#include "TestMain.h"

#include "Bytes.h"
#include "MacroMaps.h"
#include "OpenedModel.h"
#include "ProbeMouse.h"
#include "mouse/MouseTiming.h"
#include "mouse/SingleBankMacros.h"

#include <QElapsedTimer>

#include <atomic>
#include <memory>
#include <thread>

using namespace MacroMaps;

namespace {

const QString Model = QStringLiteral("Vantri V2");
constexpr quint32 KeyBase = 0x600;
constexpr quint32 SingleBankSlots = 0x1000;
constexpr int SlotSize = 4096;
// Where the nRF54 and NearLink mice keep their macros and names.
constexpr quint32 NamedSlots = 0x10000;
constexpr quint32 NameTable = 0xFD00;

// A mouse of the single-bank family, as its chip classes take the macros.
class SingleBankMouse : public ProbeMouse
{
public:
    using ProbeMouse::ProbeMouse;

    QVariantMap getMacroInfo() override { return m_macros.list(); }
    QVariantMap getMacro(int id) override { return m_macros.read(id); }
    bool setMacro(QVariantMap macro) override { return m_macros.store(macro); }
    bool setMacroName(int, QString) override { return SingleBankMacros::rename(); }
    bool deleteMacro(int id) override { return m_macros.remove(id); }

private:
    SingleBankMacros m_macros {*this};
};

// A mouse with named slots, as the nRF54 class sets its macro entries.
class NamedSlotMouse : public ProbeMouse
{
public:
    NamedSlotMouse(const QString& name, const QString& connectType)
        : ProbeMouse(name, connectType)
    {
        m_mouseAddresses.macroData = NamedSlots;
        m_addresses.macroInfo = NameTable;
        m_macroPolicy = MacroCodec::MouseSlot;
    }
};

quint32 slot(int id)
{
    return SingleBankSlots + quint32(id * SlotSize);
}

QStringList listed(BaseDevice& mouse)
{
    QStringList names;
    for (const QVariant& row : mouse.getMacroInfo().value("DataList").toList())
        names.append(
            QStringLiteral("%1 %2").arg(row.toMap().value("ID").toInt()).arg(row.toMap().value("Name").toString()));
    return names;
}

} // namespace

// The macros of the mice that keep one image per slot: the single-bank
// family's four operations, and the named slots of the nRF54 and NearLink
// mice through the mouse base's own, on a simulated mouse.
class TestSlotMacros : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedDevice<SingleBankMouse>> m_mouse;

    void plug(const QString& connectType = QStringLiteral("wired"))
    {
        m_mouse = std::make_unique<OpenedDevice<SingleBankMouse>>(Model, connectType);
        QVERIFY(m_mouse->open());
        firmware().writeMemory(KeyBase, Bytes::of({0x03, 0, 0x01, 0}));
    }
    SingleBankMouse& device() { return m_mouse->device; }
    SimFirmware& firmware() { return m_mouse->firmware(); }
    QStringList requestsSince(int from) const { return m_mouse->firmware().memoryRequests().mid(from); }

private slots:
    void init() { MouseTiming::setForTest(MouseTiming {0, 0}); }
    void cleanup()
    {
        m_mouse.reset();
        MouseTiming::setForTest(MouseTiming {});
    }

    // The image, the request that ends it, then the key record rewritten as
    // it is, which makes the mouse take the macro in.
    void storesAnImage()
    {
        plug();
        QVERIFY(device().setMacro(macro(0, {key(4, 1), delay(100)})));
        QCOMPARE(requestsSince(0),
                 (QStringList {"write 7 at 0x1000: 07 00 01 00 c9 00 04", "write 0 at 0x1007", "read 4 at 0x600",
                               "write 4 at 0x600: 03 00 01 00"}));
        QCOMPARE(listed(device()), QStringList {"0 Macro1"});
        // Delays of 2 ms are the family's ignored ones.
        QVariantMap expected = macro(0, {key(4, 1), delay(2)}, 1, 1, true);
        QVERIFY(device().setMacro(expected));
        expected.remove("Name");
        QCOMPARE(device().getMacro(0), expected);
        QCOMPARE(device().getMacro(12).value("code").toString(), QStringLiteral("0"));
    }

    // Whole pieces of 24 bytes, then the rest.
    void pieces_data()
    {
        QTest::addColumn<QVariantList>("events");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("24 bytes") << QVariantList {wheel(5, 1), wheel(5, -1)}
                                  << QStringList {"write 24 at 0x1000", "write 0 at 0x1018"};
        QTest::newRow("25 bytes") << presses(7)
                                  << QStringList {"write 24 at 0x1000", "write 1 at 0x1018", "write 0 at 0x1019"};
    }

    void pieces()
    {
        QFETCH(QVariantList, events);
        QFETCH(QStringList, writes);
        plug();
        QVERIFY(device().setMacro(macro(0, events)));
        QStringList sent;
        for (const QString& request : requestsSince(0).mid(0, writes.size()))
            sent.append(request.section(':', 0, 0));
        QCOMPARE(sent, writes);
    }

    // Erased flash and cleared slots hold no macro.
    void listsValidLengths()
    {
        plug();
        firmware().fillMemory(char(0xFF));
        firmware().writeMemory(slot(1), Bytes::of({0x07, 0x00, 0x01, 0x00, 0x01, 0x00, 0x04}));
        firmware().writeMemory(slot(4), Bytes::of({0x00, 0x00}));
        firmware().writeMemory(slot(11), Bytes::of({0x00, 0x10}));
        QCOMPARE(listed(device()), (QStringList {"1 Macro2", "11 Macro12"}));

        firmware().failRequest(3, SimFirmware::StatusError);
        const QVariantMap failed = device().getMacroInfo();
        QCOMPARE(failed.value("code").toString(), QStringLiteral("0"));
        QCOMPARE(failed.value("DataList").toList().size(), 1);
    }

    // A transfer that fails part-way leaves no half image to list or play.
    void partialWriteUnlisted()
    {
        plug();
        QVERIFY(device().setMacro(macro(1, presses(2))));
        const int before = firmware().memoryRequests().size();
        firmware().failRequest(2, SimFirmware::StatusError);
        QVERIFY(!device().setMacro(macro(1, presses(20))));
        QCOMPARE(requestsSince(before).last(), QStringLiteral("write 2 at 0x2000: 00 00"));
        QCOMPARE(firmware().memory(slot(1), 2), Bytes::of({0, 0}));
        QVERIFY(listed(device()).isEmpty());
    }

    // Nothing is sent for an ID without a slot or an image too big.
    void refusedBeforeAnyExchange()
    {
        plug();
        QVERIFY(!device().setMacro(macro(12, presses(1))));
        QVERIFY(!device().setMacro(macro(-1, presses(1))));
        QVERIFY(!device().setMacro(macro(0, presses(1365))));
        QVERIFY(!device().deleteMacro(12));
        QVERIFY(device().setMacroName(0, "kept nowhere"));
        QVERIFY(firmware().memoryRequests().isEmpty());
    }

    void deletes()
    {
        plug();
        QVERIFY(device().setMacro(macro(3, presses(2))));
        const int before = firmware().memoryRequests().size();
        QVERIFY(device().deleteMacro(3));
        QCOMPARE(requestsSince(before),
                 (QStringList {"write 24 at 0x4000: " + QString(QByteArray(24, '\0').toHex(' ')), "read 4 at 0x600",
                               "write 4 at 0x600: 03 00 01 00"}));
        QVERIFY(listed(device()).isEmpty());
    }

    // The mouse takes the macro in for half a second after it is stored; the
    // device stays free for others meanwhile.
    void pausesAfterStoring()
    {
        plug();
        MouseTiming::setForTest(MouseTiming {});
        QElapsedTimer timer;
        timer.start();
        std::atomic<bool> stored {false};
        std::thread writer([this, &stored] { stored = device().setMacro(macro(0, presses(1))); });
        // Once the key record is rewritten the writer is pausing.
        QTRY_COMPARE(firmware().memoryRequests().size(), 4);
        QElapsedTimer listing;
        listing.start();
        QCOMPARE(listed(device()), QStringList {"0 Macro1"});
        QVERIFY(listing.elapsed() < MouseTiming::DefaultMacroSettleMs / 2);
        writer.join();
        QVERIFY(stored);
        QVERIFY(timer.elapsed() >= MouseTiming::DefaultMacroSettleMs);
    }

    // Not a timed test: the exchanges and the time of the largest macro, in
    // and out, for the record.
    void largestMacro()
    {
        plug();
        const QVariantMap largest = macro(5, presses(1364), 2);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(device().setMacro(largest));
        const qint64 writeMs = timer.restart();
        const int writes = firmware().memoryRequests().size();
        const QVariantMap read = device().getMacro(5);
        const qint64 readMs = timer.elapsed();
        const int reads = firmware().memoryRequests().size() - writes;
        QCOMPARE(writes, 170 + 1 + 1 + 2);
        QCOMPARE(reads, 171);
        QCOMPARE(read.value("InfoList"), largest.value("InfoList"));
        qInfo("4096-byte macro: %d exchanges written in %lld ms, %d read back in %lld ms", writes, writeMs, reads,
              readMs);
    }

    // The named slots of the nRF54 and NearLink mice through the mouse
    // base's operations, with their family's images.
    void namedSlotRoundTrip_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariantList>("readBack");
        const QVariantMap move {{"Type", 3}, {"X", -1}, {"Y", 2}};
        QTest::newRow("keys and delays") << macro(0, {key(4, 1), delay(100), key(4, 0), delay(3)}, 1, 5)
                                         << QVariantList {key(4, 1), delay(100), key(4, 0), delay(3)};
        QTest::newRow("buttons, toggled") << macro(1, {key(0xF0, 1, 1), delay(20), key(0xF0, 0, 1)}, 2, 0)
                                          << QVariantList {key(0xF0, 1, 1), delay(20), key(0xF0, 0, 1)};
        QTest::newRow("move closes") << macro(2, {key(0xF1, 1, 1), move}, 3, 0)
                                     << QVariantList {key(0xF1, 1, 1), move, delay(1)};
        QTest::newRow("wheels") << macro(3, {wheel(5, -1), delay(8), wheel(4, 1), delay(8)})
                                << QVariantList {wheel(5, -1), delay(8), wheel(4, 1), delay(8)};
        QTest::newRow("delays in a row added")
            << macro(4, {delay(40), delay(60), key(5, 1)}) << QVariantList {delay(100), key(5, 1)};
    }

    void namedSlotRoundTrip()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantList, readBack);
        OpenedDevice<NamedSlotMouse> mouse(Model, "wired");
        QVERIFY(mouse.open());
        QVERIFY(mouse.device.setMacro(stored));
        const int id = stored.value("ID").toInt();
        QCOMPARE(mouse.firmware().memory(NameTable + quint32(16 * id), 16),
                 stored.value("Name").toString().toUtf8().leftJustified(16, '\0'));
        const QVariantMap read = mouse.device.getMacro(id);
        QCOMPARE(read.value("InfoList").toList(), readBack);
        QCOMPARE(read.value("PlayType"), stored.value("PlayType"));
        QCOMPARE(read.value("CycleNumber"), stored.value("CycleNumber"));
    }
};

TAVIX_TEST_MAIN(TestSlotMacros)

#include "tst_slotmacros.moc"
