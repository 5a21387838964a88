#include "TestMain.h"

#include "OpenedModel.h"
#include "keyboard/KeyBoard.h"
#include "protocol/CommandId.h"
#include "protocol/ProtocolTiming.h"

#include <functional>
#include <memory>

namespace {

const QString Keyboard = QStringLiteral("Morvi HE87");

using Call = std::function<bool(KeyBoard&)>;

QByteArray mask(std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray result(KeyBoard::KeyMaskSize, '\0');
    for (const auto& byte : bytes)
        result[byte.first] = char(byte.second);
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Call)

// The admin, calibration and demo modes of a simulated magnetic-switch
// keyboard: the command each operation sends with its payload, and the
// modes that closing the device still leaves.
class TestKeyBoardModes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedDevice<KeyBoard>> m_keyboard;
    KeyBoard* m_device = nullptr;

    SimFirmware& firmware() { return m_keyboard->firmware(); }
    int sent(unsigned short command) { return firmware().commands().count(command); }

private slots:
    void initTestCase()
    {
        ProtocolTiming timing;
        timing.calibrationDelayMs = 0;
        timing.wirelessCalibrationDelayMs = 0;
        ProtocolTiming::setForTest(timing);
    }

    void init()
    {
        m_keyboard = std::make_unique<OpenedDevice<KeyBoard>>(Keyboard, QStringLiteral("wired"));
        m_device = &m_keyboard->device;
        QVERIFY(m_keyboard->open());
        // A magnetic-switch keyboard answers these itself: receiver commands
        // share their templates.
        for (unsigned short command :
             {CommandId::EnterCalibration, CommandId::ExitCalibration, CommandId::EnterMaxDeltaCalibration,
              CommandId::SaveMaxDeltaCalibration, CommandId::EnterAtiCalibration, CommandId::SaveAtiCalibration,
              CommandId::EnterDemoMode, CommandId::ExitDemoMode})
            firmware().answerWith(command, {});
    }

    void cleanup() { m_keyboard.reset(); }

    void forwarders_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<int>("command");
        const QSet<int> keys {0};
        QTest::newRow("admin in") << Call([](KeyBoard& k) { return k.inAdminConfigMode(); })
                                  << int(CommandId::EnterAdminMode);
        QTest::newRow("admin out") << Call([](KeyBoard& k) { return k.exitAdminConfigMode(); })
                                   << int(CommandId::ExitAdminMode);
        QTest::newRow("calibration in") << Call([](KeyBoard& k) { return k.inCalibration(0, true, false); })
                                        << int(CommandId::EnterCalibration);
        QTest::newRow("calibration out") << Call([](KeyBoard& k) { return k.exitCalibration(); })
                                         << int(CommandId::ExitCalibration);
        QTest::newRow("MaxDelta in") << Call([](KeyBoard& k) { return k.inMaxDeltaCalib(); })
                                     << int(CommandId::EnterMaxDeltaCalibration);
        QTest::newRow("MaxDelta save") << Call([keys](KeyBoard& k) { return k.saveMaxDeltaCalib(keys); })
                                       << int(CommandId::SaveMaxDeltaCalibration);
        QTest::newRow("ATI in") << Call([](KeyBoard& k) { return k.inAtiCalib({}); })
                                << int(CommandId::EnterAtiCalibration);
        QTest::newRow("ATI save") << Call([keys](KeyBoard& k) { return k.saveAtiCalib(keys); })
                                  << int(CommandId::SaveAtiCalibration);
        QTest::newRow("demo in") << Call([](KeyBoard& k) { return k.inDemoMode(); }) << int(CommandId::EnterDemoMode);
        QTest::newRow("demo out") << Call([](KeyBoard& k) { return k.exitDemoMode(); }) << int(CommandId::ExitDemoMode);
    }

    // One command each, true only when the keyboard accepted it, no retry.
    void forwarders()
    {
        QFETCH(Call, call);
        QFETCH(int, command);
        QVERIFY(call(*m_device));
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!call(*m_device));
        QCOMPARE(firmware().commands(), (QList<unsigned short> {ushort(command), ushort(command)}));
    }

    void calibrationModes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("third");
        QTest::addColumn<int>("mode");
        QTest::newRow("1, true, true") << 1 << true << true << 7;
        QTest::newRow("2, false, false") << 2 << false << false << 0;
        QTest::newRow("travel page start") << 0 << true << false << 2;
        QTest::newRow("1 alone") << 1 << false << false << 4;
    }

    void calibrationModes()
    {
        QFETCH(int, type);
        QFETCH(bool, second);
        QFETCH(bool, third);
        QFETCH(int, mode);
        QVERIFY(m_device->inCalibration(type, second, third));
        QCOMPARE(int(quint8(firmware().payloads(CommandId::EnterCalibration).value(0).at(0))), mode);
    }

    void keyMasks_data()
    {
        QTest::addColumn<QSet<int>>("keySlots");
        QTest::addColumn<QByteArray>("mask");
        QTest::newRow("group edges") << QSet<int> {0, 21, 22, 131}
                                     << mask({{0, 0x01}, {2, 0x20}, {3, 0x01}, {17, 0x20}});
        QTest::newRow("empty") << QSet<int>() << mask({});
        QTest::newRow("outside the slots") << QSet<int> {132, -1} << mask({});
        QTest::newRow("one byte's bits") << QSet<int> {8, 9, 15} << mask({{1, 0x83}});
    }

    // Both saves send the same mask.
    void keyMasks()
    {
        QFETCH(QSet<int>, keySlots);
        QFETCH(QByteArray, mask);
        QVERIFY(m_device->saveMaxDeltaCalib(keySlots));
        QVERIFY(m_device->saveAtiCalib(keySlots));
        QCOMPARE(firmware().payloads(CommandId::SaveMaxDeltaCalibration).value(0).left(KeyBoard::KeyMaskSize), mask);
        QCOMPARE(firmware().payloads(CommandId::SaveAtiCalibration).value(0).left(KeyBoard::KeyMaskSize), mask);
    }

    // Eighteen 0xFF bytes, then "U1"-"U8" a byte each, missing ones 0.
    void atiChips()
    {
        QVERIFY(m_device->inAtiCalib({{"U1", 1}, {"U2", 2}, {"U3", 3}, {"U5", 5}, {"U8", 0x108}}));
        QCOMPARE(firmware().payloads(CommandId::EnterAtiCalibration).value(0).left(26),
                 QByteArray(18, char(0xFF)) + QByteArray::fromHex("01 02 03 00 05 00 00 08"));
    }

    void closingLeavesModes_data()
    {
        QTest::addColumn<Call>("enter");
        QTest::addColumn<Call>("exit");
        QTest::addColumn<int>("exitCommand");
        QTest::addColumn<bool>("exitFails");
        QTest::addColumn<int>("sentOnClose");
        const Call demo([](KeyBoard& k) { return k.inDemoMode(); });
        const Call leaveDemo([](KeyBoard& k) { return k.exitDemoMode(); });
        const Call calibration([](KeyBoard& k) { return k.inCalibration(0, true, false); });
        const Call leaveCalibration([](KeyBoard& k) { return k.exitCalibration(); });
        QTest::newRow("demo, exit failed") << demo << leaveDemo << int(CommandId::ExitDemoMode) << true << 1;
        QTest::newRow("demo, left") << demo << leaveDemo << int(CommandId::ExitDemoMode) << false << 0;
        QTest::newRow("calibration, exit failed")
            << calibration << leaveCalibration << int(CommandId::ExitCalibration) << true << 1;
        QTest::newRow("calibration, left")
            << calibration << leaveCalibration << int(CommandId::ExitCalibration) << false << 0;
    }

    // A failed exit keeps its flag, so closing the device tries once more.
    void closingLeavesModes()
    {
        QFETCH(Call, enter);
        QFETCH(Call, exit);
        QFETCH(int, exitCommand);
        QFETCH(bool, exitFails);
        QFETCH(int, sentOnClose);
        QVERIFY(enter(*m_device));
        if (exitFails)
            firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(exit(*m_device), !exitFails);
        QVERIFY(m_device->closeDevice());
        QCOMPARE(sent(ushort(exitCommand)), 1 + sentOnClose);
    }

    // A refused entry leaves nothing to leave on closing.
    void refusedEntry()
    {
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!m_device->inDemoMode());
        QVERIFY(m_device->closeDevice());
        QCOMPARE(sent(CommandId::ExitDemoMode), 0);
    }
};

TAVIX_TEST_MAIN(TestKeyBoardModes)
#include "tst_keyboardmodes.moc"
