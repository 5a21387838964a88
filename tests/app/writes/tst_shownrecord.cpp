#include "DeviceTestAccess.h"
#include "GuiExchangeCheck.h"
#include "KeyboardLightingMemory.h"
#include "OpenedInternetMouse.h"
#include "OpenedKeyboard.h"
#include "TestMain.h"

#include "keyboard/KeyBoard.h"
#include "keyboard/KeyboardTiming.h"
#include "writes/ShownFields.h"
#include "writes/ShownRecord.h"

#include <QtTest>

#include <atomic>
#include <thread>

namespace {

using Lighting = KeyboardLightingMemory;
constexpr int Breathing = 101;

// Breathing's record: brightness, speed, colour type, red, green, blue.
// Two records' keys, as a page numbers the records its fields show.
constexpr int BreathingKey = 1;
constexpr int OtherKey = 2;

QVariantMap breathing(int brightness, int speed, int r, int g, int b)
{
    return {{"ID", Breathing}, {"Brightness", brightness}, {"Speed", speed}, {"ColorType", 1}, {"R", r}, {"G", g},
            {"B", b}};
}

QByteArray record(int brightness, int speed, int r, int g, int b)
{
    return QByteArray::fromHex(QStringLiteral("%1%2 0100 %3%4%5 00")
                                   .arg(brightness, 2, 16, QLatin1Char('0'))
                                   .arg(speed, 2, 16, QLatin1Char('0'))
                                   .arg(r, 2, 16, QLatin1Char('0'))
                                   .arg(g, 2, 16, QLatin1Char('0'))
                                   .arg(b, 2, 16, QLatin1Char('0'))
                                   .remove(' ')
                                   .toLatin1());
}

QVariantMap levels(const QVariantList& dpi)
{
    return {{"DPIListX", dpi}, {"DPIListY", dpi}, {"CurDpiGear", 1}, {"Size", dpi.size()}};
}

QVariantList heldLevels(BaseDevice& mouse)
{
    return mouse.getDPIListInfo().value("DataMap").toMap().value("DPIListX").toList().mid(0, 3);
}

quint32 breathingIn(int profile)
{
    return SimFirmware::keyboardProfilePage(profile) + Lighting::TrendModes + 1 * 8;
}

} // namespace

// A record built from what a page shows, written into a simulated keyboard
// whose own button moves it: as built while the device object is where the
// values were read, else completed where it is, with only the fields the
// user changed laid over.
class TestShownRecord : public QObject
{
    Q_OBJECT

    OpenedKeyboard<KeyBoard> m_keyboard;
    GuiExchangeCheck::TestOwnExchanges m_ownExchanges;

    KeyBoard& device() { return m_keyboard.device(); }
    SimFirmware& firmware() { return m_keyboard.firmware(); }

    // The device object in profile to, as its own button moves it.
    bool press(int to)
    {
        m_keyboard.pressProfileButton(to);
        return QTest::qWaitFor([this, to] { return device().getCurConfigRecord() == to; }, 2000);
    }

    bool write(const ShownRecord& shown)
    {
        return shown.write(device(), ShownRecord::listedIn(&BaseDevice::getTrendLightModelInfo, Breathing),
                           [](BaseDevice& held, const QVariantMap& map) { return held.updateTrendLightModeInfo(map); });
    }

    // The page's values: profile 0's Breathing, read where the device is.
    ReadValues<QVariantMap> shownProfile0() { return {breathing(0x3c, 0x46, 0x0a, 0x80, 0xff), device().entryCount()}; }

private slots:
    void initTestCase() { KeyboardTiming::setWaitsForTest(false); }

    void init()
    {
        QVERIFY(m_keyboard.open());
        firmware().writeMemory(breathingIn(0), record(0x3c, 0x46, 0x0a, 0x80, 0xff));
        firmware().writeMemory(breathingIn(1), record(0x50, 0x4b, 0xff, 0xff, 0xff));
        firmware().writeMemory(breathingIn(2), record(0x0b, 0x0f, 0x0c, 0x0d, 0x0a));
        QCOMPARE(device().getCurConfig().value("code").toString(), QStringLiteral("1"));
        QCOMPARE(device().getCurConfigRecord(), 0);
    }
    void cleanup() { m_keyboard.close(); }

    // Red 5 typed on profile 0's values; where the device went between the
    // read and the write decides how it is written, and where.
    void redTyped_data()
    {
        QTest::addColumn<QVector<int>>("presses");
        QTest::addColumn<QByteArray>("profile0");
        QTest::addColumn<QByteArray>("profile1");
        QTest::addRow("no switch: as built")
            << QVector<int> {} << record(0x3c, 0x46, 5, 0x80, 0xff) << record(0x50, 0x4b, 0xff, 0xff, 0xff);
        QTest::addRow("to profile 1: completed there")
            << QVector<int> {1} << record(0x3c, 0x46, 0x0a, 0x80, 0xff) << record(0x50, 0x4b, 5, 0xff, 0xff);
        QTest::addRow("to 1 and back: completed in 0")
            << QVector<int> {1, 0} << record(0x3c, 0x46, 5, 0x80, 0xff) << record(0x50, 0x4b, 0xff, 0xff, 0xff);
    }

    void redTyped()
    {
        QFETCH(QVector<int>, presses);
        QFETCH(QByteArray, profile0);
        QFETCH(QByteArray, profile1);
        const ReadValues<QVariantMap> shown = shownProfile0();
        for (int to : presses)
            QVERIFY(press(to));
        const ShownRecord edit(shown, breathing(0x3c, 0x46, 5, 0x80, 0xff));
        QVERIFY(write(edit));
        QCOMPARE(firmware().memory(breathingIn(0), 8).toHex(' '), profile0.toHex(' '));
        QCOMPARE(firmware().memory(breathingIn(1), 8).toHex(' '), profile1.toHex(' '));
        QCOMPARE(edit.completedElsewhere(), !presses.isEmpty());
        QCOMPARE(edit.written().entry, device().entryCount());
    }

    // The device's own switch reported while the write runs on the worker:
    // decoded after it, so the record built from profile 0 goes to profile
    // 0, never into the profile entered.
    void aSwitchDecodedInsideTheWriteWaitsForIt()
    {
        const ShownRecord edit(shownProfile0(), breathing(0x3c, 0x46, 5, 0x80, 0xff));
        std::atomic<bool> inside {false};
        std::atomic<bool> go {false};
        bool written = false;
        std::thread worker([&] {
            written = edit.write(device(), ShownRecord::listedIn(&BaseDevice::getTrendLightModelInfo, Breathing),
                                 [&](BaseDevice& held, const QVariantMap& map) {
                                     inside = true;
                                     while (!go)
                                         std::this_thread::yield();
                                     return held.updateTrendLightModeInfo(map);
                                 });
        });
        QTRY_VERIFY(inside);
        m_keyboard.pressProfileButton(2);
        QTRY_VERIFY(DeviceTestAccess::reportsWaiting(device()));
        QCOMPARE(device().getCurConfigRecord(), 0);
        go = true;
        worker.join();
        QVERIFY(written);
        QTRY_COMPARE(device().getCurConfigRecord(), 2);
        QCOMPARE(firmware().memory(breathingIn(0), 8).toHex(' '), record(0x3c, 0x46, 5, 0x80, 0xff).toHex(' '));
        QCOMPARE(firmware().memory(breathingIn(2), 8).toHex(' '), record(0x0b, 0x0f, 0x0c, 0x0d, 0x0a).toHex(' '));
    }

    // A sign-in or sign-out moves the internet-bar mouse between a
    // configuration and the account's copy of it, the configuration number
    // unchanged: levels shown from one area and edited then are completed
    // in the other, which keeps its own other levels; the area left keeps
    // its levels.
    void aSignInOrOutMovesWhereValuesWereRead_data()
    {
        QTest::addColumn<bool>("signingIn");
        QTest::addRow("signed in") << true;
        QTest::addRow("signed out") << false;
    }

    void aSignInOrOutMovesWhereValuesWereRead()
    {
        QFETCH(bool, signingIn);
        OpenedInternetNordic54Mouse mouse(QStringLiteral("Ludex N1"), QStringLiteral("wired"));
        QVERIFY(mouse.open());
        BaseDevice& device = mouse.device;
        QVERIFY(device.setCurConfig(1));
        const QVariantList own {400, 800, 1600};
        const QVariantList copy {500, 1000, 2000};
        QVERIFY(device.setDPIListInfo(levels(own)));
        device.useAccountCopies(true);
        QVERIFY(device.setDPIListInfo(levels(copy)));
        device.useAccountCopies(!signingIn);
        const QVariantList shownLevels = signingIn ? own : copy;
        const ReadValues<QVariantMap> shown {levels(shownLevels), device.entryCount()};
        QVariantList edited = shownLevels;
        edited[1] = 1200;

        device.useAccountCopies(signingIn);
        const ShownRecord edit(shown, levels(edited));
        QVERIFY(edit.write(device, ShownRecord::answeredBy(&BaseDevice::getDPIListInfo),
                           [](BaseDevice& held, const QVariantMap& map) { return held.setDPIListInfo(map); }));
        QVERIFY(edit.completedElsewhere());
        QVariantList written = signingIn ? copy : own;
        written[1] = 1200;
        QCOMPARE(heldLevels(device), written);
        device.useAccountCopies(!signingIn);
        QCOMPARE(heldLevels(device), shownLevels);
    }

    // Lists of another length than the one edited cannot be matched: the
    // record is not completed with the edited list.
    void completed_data()
    {
        QTest::addColumn<QVariant>("fresh");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QVariant>("edited");
        QTest::addColumn<QVariant>("expected");
        const auto list = [](std::initializer_list<int> values) {
            QVariantList l;
            for (int v : values)
                l.append(v);
            return QVariant(l);
        };
        QTest::addRow("unchanged field keeps the held value")
            << QVariant(7) << QVariant(1) << QVariant(1) << QVariant(7);
        QTest::addRow("changed field takes the edit") << QVariant(7) << QVariant(1) << QVariant(2) << QVariant(2);
        QTest::addRow("field shown as changed takes the edit")
            << QVariant(7) << QVariant() << QVariant(7) << QVariant(7);
        QTest::addRow("list of one length, entry by entry")
            << list({5, 6, 7}) << list({1, 2, 3}) << list({1, 9, 3}) << list({5, 9, 7});
        QTest::addRow("held list of another length")
            << list({5, 6, 7, 8}) << list({1, 2, 3}) << list({1, 9, 3}) << QVariant();
        QTest::addRow("edited list of another length")
            << list({5, 6, 7}) << list({1, 2, 3}) << list({1, 2, 3, 4}) << QVariant();
        QTest::addRow("unchanged list of another length")
            << list({5, 6}) << list({1, 2, 3}) << list({1, 2, 3}) << list({5, 6});
        QTest::addRow("a map fails with its list") << QVariant(QVariantMap {{"L", list({5, 6})}, {"N", 1}})
                                                   << QVariant(QVariantMap {{"L", list({1})}, {"N", 1}})
                                                   << QVariant(QVariantMap {{"L", list({2})}, {"N", 1}}) << QVariant();
    }

    void completed()
    {
        QFETCH(QVariant, fresh);
        QFETCH(QVariant, shown);
        QFETCH(QVariant, edited);
        QFETCH(QVariant, expected);
        QCOMPARE(ShownRecord::completed(fresh, shown, edited), expected);
    }

    // Two edits on their way while the device is in the other profile: red
    // 10 → 5, then back to 10. Each is measured from what the one before
    // left, so the change back is written too; and a second edit that
    // replaces a first one never written keeps the first one's field.
    void editsAreMeasuredFromTheOneBefore()
    {
        ShownFields fields;
        fields.show(BreathingKey, shownProfile0());
        QVERIFY(press(1));
        const ShownRecord toFive = fields.edit(breathing(0x3c, 0x46, 5, 0x80, 0xff));
        const ShownRecord backToTen = fields.edit(breathing(0x3c, 0x46, 0x0a, 0x80, 0xff));
        QVERIFY(write(toFive));
        fields.answered(BreathingKey, toFive, true, false);
        QVERIFY(write(backToTen));
        fields.answered(BreathingKey, backToTen, true, true);
        QCOMPARE(firmware().memory(breathingIn(1), 8).toHex(' '), record(0x50, 0x4b, 0x0a, 0xff, 0xff).toHex(' '));

        // Red then green edited, only the green one written (it replaced
        // the red one waiting): both land.
        const ShownRecord red = fields.edit(breathing(0x50, 0x4b, 1, 0xff, 0xff));
        const ShownRecord green = fields.edit(breathing(0x50, 0x4b, 1, 2, 0xff));
        Q_UNUSED(red)
        QVERIFY(press(0));
        QVERIFY(write(green));
        QCOMPARE(firmware().memory(breathingIn(0), 8).toHex(' '), record(0x3c, 0x46, 1, 2, 0xff).toHex(' '));
        QCOMPARE(firmware().memory(breathingIn(1), 8).toHex(' '), record(0x50, 0x4b, 0x0a, 0xff, 0xff).toHex(' '));
    }

    // A write completed elsewhere is answered once the fields show another
    // record (the user went on to another light): they keep showing it.
    void anotherRecordsAnswerLeavesTheFields()
    {
        ShownFields fields;
        fields.show(BreathingKey, shownProfile0());
        QVERIFY(press(1));
        const ShownRecord red = fields.edit(breathing(0x3c, 0x46, 5, 0x80, 0xff));
        const ReadValues<QVariantMap> other {breathing(1, 2, 3, 4, 5), device().entryCount()};
        fields.show(OtherKey, other);
        QVERIFY(write(red));
        QVERIFY(red.completedElsewhere());
        fields.answered(BreathingKey, red, true, true);
        QVERIFY(fields.shows(OtherKey));
        QCOMPARE(fields.shown().values, other.values);
        QCOMPARE(fields.shown().entry, other.entry);
    }
};

TAVIX_TEST_MAIN(TestShownRecord)
#include "tst_shownrecord.moc"
