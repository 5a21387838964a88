#include "TestMain.h"

#include "core/ModelData.h"
#include "protocol/BaseProtocol.h"
#include "protocol/MessageManager.h"
#include "protocol/ProtocolFraming.h"

#include <thread>

namespace {

QByteArray bytesOf(const CommandTable& table, unsigned short id)
{
    const auto found = table.find(id);
    return found == table.end()
        ? QByteArray()
        : QByteArray(reinterpret_cast<const char*>(found->second.data()), int(found->second.size()));
}

CommandTable tableFor(const QString& connectType, const QString& name, int deviceType, int chipType)
{
    const ProtocolFraming framing = ProtocolFraming::forDevice(connectType, name, deviceType, chipType);
    return MessageManager::getMessageList(connectType, name, deviceType, framing.target, framing.reportId, chipType);
}

} // namespace

// How a connection frames its requests and which bytes each command sends.
class TestFraming : public QObject
{
    Q_OBJECT

private slots:
    void framing_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<int>("reportId");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("replyLength");
        QTest::addColumn<int>("delayMs");
        const QString alternate = ModelData::alternateTargetModels().first();

        QTest::newRow("wired") << "wired"
                               << "M" << 1 << 0 << 0xBA << 0xFF << 32 << 1;
        QTest::newRow("wired chip 17") << "wired"
                                       << "M" << 0 << 17 << 0x06 << 0xFF << 33 << 1;
        QTest::newRow("wired chip 2") << "wired"
                                      << "K" << 0 << 2 << 0xBA << 0xFF << 32 << 2;
        QTest::newRow("wired station") << "wired"
                                       << "S" << 5 << 0 << 0xBA << 0xA5 << 32 << 1;
        QTest::newRow("wired alternate target") << "wired" << alternate << 1 << 2 << 0xBA << 0xFF << 32 << 10;
        QTest::newRow("wired chip 12") << "wired"
                                       << "K" << 0 << 12 << 0x55 << 0xFF << 64 << 1;
        QTest::newRow("wired chip 18") << "wired"
                                       << "M" << 1 << 18 << 0x04 << 0xFF << 64 << 1;
        QTest::newRow("wireless keyboard chip 0") << "wireless"
                                                  << "K" << 0 << 0 << 0xBA << 0xA5 << 32 << 5;
        QTest::newRow("wireless mouse chip 0") << "wireless"
                                               << "M" << 1 << 0 << 0xBA << 0xA5 << 32 << 80;
        QTest::newRow("wireless chip 2") << "wireless"
                                         << "K" << 0 << 2 << 0xBA << 0xA5 << 32 << 10;
        QTest::newRow("wireless chip 7") << "wireless"
                                         << "M" << 1 << 7 << 0xBA << 0xA5 << 32 << 110;
        QTest::newRow("wireless chip 8") << "wireless"
                                         << "M" << 1 << 8 << 0x06 << 0xA5 << 64 << 10;
        QTest::newRow("wireless chip 4") << "wireless"
                                         << "M" << 1 << 4 << 0xBA << 0xA5 << 32 << 60;
        QTest::newRow("wireless alternate target") << "wireless" << alternate << 0 << 9 << 0xBA << 0xF7 << 32 << 50;
        QTest::newRow("wireless alternate target chip 13")
            << "wireless" << alternate << 1 << 13 << 0xBA << 0xF7 << 32 << 30;
        QTest::newRow("ble chip 8") << "ble"
                                    << "M" << 1 << 8 << 0x08 << 0xA6 << 21 << 5;
        QTest::newRow("ble AI keyboard") << "ble" << ModelData::aiKeyboardModel() << 0 << 0 << 0x06 << 0x00 << 21 << 5;
        QTest::newRow("other connection") << "usb"
                                          << "M" << 1 << 3 << 0x06 << 0xFF << 33 << 1;
        QTest::newRow("letter case counts") << "Wireless"
                                            << "M" << 1 << 0 << 0xBA << 0xFF << 32 << 1;
    }

    void framing()
    {
        QFETCH(QString, connectType);
        QFETCH(QString, name);
        QFETCH(int, deviceType);
        QFETCH(int, chipType);
        QFETCH(int, reportId);
        QFETCH(int, target);
        QFETCH(int, replyLength);
        QFETCH(int, delayMs);
        const QVariantMap info {
            {"ConnectType", connectType}, {"DeviceName", name}, {"DeviceType", deviceType}, {"ChipType", chipType}};
        const BaseProtocol protocol(nullptr, info, nullptr, nullptr, nullptr);
        const ProtocolFraming& framing = protocol.framing();
        QCOMPARE(int(framing.reportId), reportId);
        QCOMPARE(int(framing.target), target);
        QCOMPARE(int(framing.replyLength), replyLength);
        QCOMPARE(framing.delayMs, delayMs);
        // Every device command carries the framing's report id and target byte.
        const QByteArray battery = bytesOf(protocol.commandTable(), 2010);
        QCOMPARE(int(quint8(battery[0])), reportId);
        QCOMPARE(int(quint8(battery[1])), target);
    }

    void templates_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<int>("commandId");
        QTest::addColumn<QByteArray>("bytes"); // empty: the connection lacks the command
        const QString alternateTarget = ModelData::alternateTargetModels().first();
        const QString alternateOpcode = ModelData::alternateOpcodeModels().first();
        const QString office = ModelData::officeSeriesPrefix() + " M2";

        QTest::newRow("memory read") << "wired"
                                     << "M" << 1 << 0 << 2004 << QByteArray::fromHex("BAFFA4");
        QTest::newRow("receiver command") << "wired"
                                          << "M" << 1 << 0 << 1001 << QByteArray::fromHex("BAA0");
        QTest::newRow("no headset lighting") << "wired"
                                             << "M" << 1 << 0 << 5001 << QByteArray();
        QTest::newRow("no interrupt commands") << "wired"
                                               << "M" << 1 << 0 << 6001 << QByteArray();
        QTest::newRow("headset version") << "wired"
                                         << "H" << 3 << 0 << 1011 << QByteArray::fromHex("BA0D");
        QTest::newRow("headset device version") << "wired"
                                                << "H" << 3 << 0 << 2003 << QByteArray::fromHex("BA0D01");
        QTest::newRow("headset lighting") << "wired"
                                          << "H" << 3 << 0 << 5001 << QByteArray::fromHex("BA0A");
        QTest::newRow("station type 4") << "wired"
                                        << "S" << 4 << 0 << 4008 << QByteArray::fromHex("BAA1");
        QTest::newRow("station type 4 reset") << "wired"
                                              << "S" << 4 << 0 << 4009 << QByteArray::fromHex("BAB2");
        QTest::newRow("station type 5") << "wired"
                                        << "S" << 5 << 0 << 4008 << QByteArray::fromHex("BAB0");
        QTest::newRow("station type 5 config") << "wired"
                                               << "S" << 5 << 0 << 4010 << QByteArray::fromHex("BAC4");
        QTest::newRow("no station version on a mouse") << "wired"
                                                       << "M" << 1 << 0 << 4008 << QByteArray();
        QTest::newRow("wireless chip 2 keyboard") << "wireless"
                                                  << "K" << 0 << 2 << 2008 << QByteArray::fromHex("BAA5C8");
        QTest::newRow("wired chip 2 keyboard") << "wired"
                                               << "K" << 0 << 2 << 2008 << QByteArray::fromHex("BAB100");
        QTest::newRow("chip 2 keyboard takes no model block")
            << "wireless" << alternateTarget << 0 << 2 << 1001 << QByteArray::fromHex("BAA0");
        QTest::newRow("boot-load guard") << "wired"
                                         << "M" << 1 << 187 << 2008 << QByteArray::fromHex("06FFA85AC3");
        QTest::newRow("boot-load chip keeps its model block")
            << "wired" << alternateTarget << 1 << 187 << 2008 << QByteArray::fromHex("06FFFA");
        QTest::newRow("alternate target")
            << "wireless" << alternateTarget << 1 << 9 << 1004 << QByteArray::fromHex("BAF1A4");
        QTest::newRow("chip 13 after the model block")
            << "wired" << alternateOpcode << 0 << 13 << 2003 << QByteArray::fromHex("BAFFA0");
        QTest::newRow("alternate opcode")
            << "wired" << alternateOpcode << 0 << 0 << 2051 << QByteArray::fromHex("BAFFC0");
        QTest::newRow("interrupt mode") << "wired"
                                        << "M" << 1 << 18 << 6016 << QByteArray::fromHex("04000091");
        QTest::newRow("AI keyboard serial")
            << "ble" << ModelData::aiKeyboardModel() << 0 << 0 << 3001 << QByteArray::fromHex("06");
        QTest::newRow("office series over ble") << "ble" << office << 1 << 0 << 2004 << QByteArray::fromHex("02");
        QTest::newRow("office series wireless")
            << "wireless" << office << 1 << 0 << 2004 << QByteArray::fromHex("BAA5A4");
        QTest::newRow("a suffix matches no model")
            << "wireless" << alternateTarget + "X" << 1 << 9 << 1001 << QByteArray::fromHex("BAA0");
    }

    void templates()
    {
        QFETCH(QString, connectType);
        QFETCH(QString, name);
        QFETCH(int, deviceType);
        QFETCH(int, chipType);
        QFETCH(int, commandId);
        QFETCH(QByteArray, bytes);
        QCOMPARE(bytesOf(tableFor(connectType, name, deviceType, chipType), quint16(commandId)), bytes);
    }

    void buildsOnTwoThreadsAtOnce()
    {
        const QString office = ModelData::officeSeriesPrefix() + " M2";
        const CommandTable headset = tableFor("wired", "H", 3, 0);
        const CommandTable officeMouse = tableFor("ble", office, 1, 0);
        std::atomic<int> wrong {0};
        auto build = [&](const QString& connectType, const QString& name, int deviceType,
                         const CommandTable& expected) {
            for (int i = 0; i < 300; ++i) {
                if (tableFor(connectType, name, deviceType, 0) != expected)
                    ++wrong;
            }
        };
        std::thread first(build, QString("wired"), QString("H"), 3, std::cref(headset));
        std::thread second(build, QString("ble"), office, 1, std::cref(officeMouse));
        first.join();
        second.join();
        QCOMPARE(wrong.load(), 0);
        QVERIFY(headset != officeMouse);
    }

    void checksum_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("sum into bytes 1 and 2")
            << QByteArray::fromHex("04000092010203") << 7 << QByteArray::fromHex("04980092010203");
        QTest::newRow("an interrupt frame of 0xFF") << QByteArray::fromHex("040000") + QByteArray(61, char(0xFF)) << 64
                                                    << QByteArray::fromHex("04C33C") + QByteArray(61, char(0xFF));
        QTest::newRow("sum wraps at 16 bits")
            << QByteArray(300, char(0xFF)) << 300 << QByteArray::fromHex("FFD727") + QByteArray(297, char(0xFF));
        QTest::newRow("too short to carry one") << QByteArray::fromHex("040102") << 3 << QByteArray::fromHex("040102");
    }

    void checksum()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, length);
        QFETCH(QByteArray, expected);
        BaseProtocol protocol(nullptr, {}, nullptr, nullptr, nullptr);
        protocol.calculateAndFillChecksum(reinterpret_cast<unsigned char*>(frame.data()), length);
        QCOMPARE(frame.toHex(), expected.toHex());
    }
};

TAVIX_TEST_MAIN(TestFraming)
#include "tst_framing.moc"
