#include "TestMain.h"

#include "OpenedKeyboard.h"
#include "keyboard/KeyBoard.h"

#include <functional>

namespace {

// A sensing chip's register: 0x40000 + chip × 0x4000 + offset.
constexpr quint32 chipAt(int chip, quint32 offset)
{
    return 0x40000 + quint32(chip) * 0x4000 + offset;
}

QString read(int count, quint32 address)
{
    return SimFirmware::readRequest(count, address);
}

QString write(int count, quint32 address, const char* hex)
{
    return SimFirmware::writeRequest(count, address, QByteArray::fromHex(hex));
}

QVariantMap result(const char* code, const char* message, const QVariantMap& data = QVariantMap())
{
    return BaseDevice::getReturnResults(code, QString::fromUtf8(message), data);
}

const QVariantMap ControlMap {{"ReconfigureDevice", 1},
                              {"PowerMode", 2},
                              {"Reseed", 1},
                              {"ExecuteATI", 1},
                              {"Reserved", 1},
                              {"AcknowledgeReset", 0},
                              {"SoftwareReset", 0},
                              {"StandbyMode", 0},
                              {"SampleMaxDelta", 1},
                              {"ApplySampledMaxDelta", 0},
                              {"Reserved1", 1},
                              {"EnableOffsetCorrection", 0},
                              {"EnableCustomFOSCTrim", 0},
                              {"EnableFoscCorrection", 0},
                              {"Reserved2", 1}};

const QVariantMap ConfigMap {
    {"WakeOnI2c", 0},           {"WakeOnActivation", 1}, {"ScanOnComms", 1},    {"AtiEnabled", 0},
    {"AtiOnError", 0},          {"AtiOnConfigure", 0},   {"Reserved", 3},       {"IndividualThresholds", 0},
    {"EnableProcessing", 1},    {"EnableEventPin", 0},   {"EnableResetPin", 0}, {"EnableTriggerMax", 1},
    {"EnableExternalClock", 0}, {"EnableEventMode", 1},  {"Reserved1", 0}};

const QVariantMap StatusMap {{"PowerModeSelection", 1}, {"ATIError", 1}, {"ATIActive", 0},     {"Activation", 0},
                             {"ReferenceHalt", 1},      {"Reset", 0},    {"ExternalClock", 1}, {"Reserved", 1}};

const QVariantMap SamplingMap {{"NPSamplingInterva", 10}, {"NPTimeout", 2000},          {"LPSamplingInterval", 50},
                               {"LPTimeout", 3000},       {"ULPSamplingInterval", 200}, {"ULPTimeout", 65535}};
const QByteArray SamplingBytes = QByteArray::fromHex("0a00 d007 3200 b80b c800 ffff");

// Byte 17 is the reserved one.
const QByteArray ChannelBytes = QByteArray::fromHex("e803 0a00 1112131415161718191a1b1c1d ee 1f 20");
const QVariantMap ChannelMap {{"ATITarget", 1000},
                              {"ATIBand", 10},
                              {"ActivationThreshold", 17},
                              {"ReferenceThreshold", 18},
                              {"FastRefrenceThreshold", 19},
                              {"MovementThreshold", 20},
                              {"LatNP", 21},
                              {"LatLP", 22},
                              {"LatULP", 23},
                              {"FastLatNP", 24},
                              {"FastLatLP", 25},
                              {"FastLatULP", 26},
                              {"CountsNP", 27},
                              {"CountsLP", 28},
                              {"CountsULP", 29},
                              {"ReferenceHaltTimeout", 31},
                              {"ActivationHysteresis", 32}};

using Getter = std::function<QVariantMap(KeyBoard&, int chip)>;
using Setter = std::function<bool(KeyBoard&, const QVariantMap&)>;

QVariantMap withChip(QVariantMap map, int chip)
{
    map.insert("ChipID", chip);
    return map;
}

} // namespace

Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Setter)

// The registers of a simulated keyboard's sensing chips: where each lies,
// how its fields decode and encode, and what is refused unsent.
class TestKeyBoardChipRegisters : public QObject
{
    Q_OBJECT

private:
    OpenedKeyboard<KeyBoard> m_keyboard;

    KeyBoard& device() { return m_keyboard.device(); }
    SimFirmware& firmware() { return m_keyboard.firmware(); }
    QStringList requests() { return m_keyboard.requestsSinceOpen(); }

private slots:
    void init() { QVERIFY(m_keyboard.open()); }

    void cleanup() { m_keyboard.close(); }

    void getters_data()
    {
        QTest::addColumn<Getter>("get");
        QTest::addColumn<int>("chip");
        QTest::addColumn<quint32>("address");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("system status") << Getter([](KeyBoard& k, int c) { return k.getSystemStatus(c); }) << 0
                                       << chipAt(0, 0x1000) << 8 << QByteArray::fromHex("a501")
                                       << result("1", "获取电感芯片状态信息成功！", StatusMap);
        QTest::newRow("chip control") << Getter([](KeyBoard& k, int c) { return k.getChipControlInfo(c); }) << 2
                                      << chipAt(2, 0x2000) << 8 << QByteArray::fromHex("3d8a")
                                      << result("1", "获取电感芯片控制信息成功！", ControlMap);
        QTest::newRow("chip configuration")
            << Getter([](KeyBoard& k, int c) { return k.getChipConfigInfo(c); }) << 1 << chipAt(1, 0x2002) << 8
            << QByteArray::fromHex("c652") << result("1", "获取电感芯片配置信息成功！", ConfigMap);
        QTest::newRow("sampling intervals")
            << Getter([](KeyBoard& k, int c) { return k.getSamplingInterval(c); }) << 3 << chipAt(3, 0x2004) << 16
            << SamplingBytes << result("1", "获取电感芯片采样间隔成功！", SamplingMap);
        QTest::newRow("channel settings, last chip")
            << Getter([](KeyBoard& k, int c) { return k.getChannelInfo(c); }) << 7 << chipAt(7, 0x3132) << 20
            << ChannelBytes << result("1", "获取电感芯片通道信息成功！", ChannelMap);
    }

    void getters()
    {
        QFETCH(Getter, get);
        QFETCH(int, chip);
        QFETCH(quint32, address);
        QFETCH(int, count);
        QFETCH(QByteArray, stored);
        QFETCH(QVariantMap, expected);
        firmware().writeMemory(address, stored);
        QCOMPARE(get(device(), chip), expected);
        QCOMPARE(requests(), QStringList {read(count, address)});
    }

    void failures_data()
    {
        QTest::addColumn<Getter>("get");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("system status") << Getter([](KeyBoard& k, int c) { return k.getSystemStatus(c); })
                                       << result("0", "获取电感芯片状态信息失败！");
        QTest::newRow("chip control") << Getter([](KeyBoard& k, int c) { return k.getChipControlInfo(c); })
                                      << result("0", "获取电感芯片控制信息失败！");
        QTest::newRow("chip configuration") << Getter([](KeyBoard& k, int c) { return k.getChipConfigInfo(c); })
                                            << result("0", "获取芯片配置信息失败！");
        QTest::newRow("sampling intervals") << Getter([](KeyBoard& k, int c) { return k.getSamplingInterval(c); })
                                            << result("0", "获取电感芯片采样间隔失败！");
        QTest::newRow("channel settings") << Getter([](KeyBoard& k, int c) { return k.getChannelInfo(c); })
                                          << result("0", "获取电感芯片通道信息失败！");
    }

    // A refused read and a chip outside 0-7 give the same failure; the
    // outside chips send nothing.
    void failures()
    {
        QFETCH(Getter, get);
        QFETCH(QVariantMap, expected);
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(get(device(), 0), expected);
        QCOMPARE(requests().size(), 1);
        QCOMPARE(get(device(), 8), expected);
        QCOMPARE(get(device(), -1), expected);
        QCOMPARE(requests().size(), 1);
    }

    void setters_data()
    {
        QTest::addColumn<Setter>("set");
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QString>("expected");
        const Setter control = [](KeyBoard& k, const QVariantMap& m) { return k.setChipControlInfo(m); };
        const Setter status = [](KeyBoard& k, const QVariantMap& m) { return k.setSystemStatus(m); };
        QTest::newRow("power mode cut to its two bits")
            << control << QVariantMap {{"ChipID", 2}, {"PowerMode", 5}} << write(2, chipAt(2, 0x2000), "02 00");
        QTest::newRow("every control bit from the map")
            << control << withChip(ControlMap, 4) << write(2, chipAt(4, 0x2000), "3d 8a");
        QTest::newRow("no chip: chip 0, missing keys 0")
            << control << QVariantMap {{"EnableFoscCorrection", 1}} << write(2, chipAt(0, 0x2000), "00 40");
        QTest::newRow("configuration") << Setter([](KeyBoard& k, const QVariantMap& m) {
            return k.setChipConfigInfo(m);
        }) << withChip(ConfigMap, 1) << write(2, chipAt(1, 0x2002), "c6 52");
        QTest::newRow("status, reserved into the high byte")
            << status << QVariantMap {{"ChipID", 6}, {"Reset", 1}, {"Reserved", 0x1A5}}
            << write(2, chipAt(6, 0x1000), "40 a5");
        QTest::newRow("sampling intervals, cut to 16 bits")
            << Setter([](KeyBoard& k, const QVariantMap& m) { return k.setSamplingInterval(m); })
            << QVariantMap {{"ChipID", 3}, {"NPSamplingInterva", 0x1000A}, {"ULPTimeout", "513"}}
            << write(12, chipAt(3, 0x2004), "0a 00 00 00 00 00 00 00 00 00 01 02");
    }

    void setters()
    {
        QFETCH(Setter, set);
        QFETCH(QVariantMap, map);
        QFETCH(QString, expected);
        QVERIFY(set(device(), map));
        QCOMPARE(requests(), QStringList {expected});
    }

    // Read, changed and written back, a register keeps what it held.
    void roundTrip()
    {
        firmware().writeMemory(chipAt(5, 0x3132), ChannelBytes);
        const QVariantMap read = device().getChannelInfo(5).value("DataMap").toMap();
        QVERIFY(device().setChannelInfo(withChip(read, 5)));
        QCOMPARE(firmware().memory(chipAt(5, 0x3132), 17), ChannelBytes.left(17));
    }

    // Nineteen bytes go: byte 17 as 0, and the hysteresis stays on the device.
    void channelSettingsKeepByte19()
    {
        firmware().writeMemory(chipAt(0, 0x3132), ChannelBytes);
        QVERIFY(device().setChannelInfo(QVariantMap {{"ATITarget", 0x0201}, {"ActivationHysteresis", 9}}));
        QCOMPARE(
            requests(),
            QStringList {write(19, chipAt(0, 0x3132), "01 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")});
        QCOMPARE(firmware().memory(chipAt(0, 0x3132) + 17, 3), QByteArray::fromHex("00 00 20"));
    }

    void settersRefuse_data()
    {
        QTest::addColumn<Setter>("set");
        QTest::addColumn<int>("chip");
        const QList<std::pair<const char*, Setter>> setters {
            {"control", [](KeyBoard& k, const QVariantMap& m) { return k.setChipControlInfo(m); }},
            {"configuration", [](KeyBoard& k, const QVariantMap& m) { return k.setChipConfigInfo(m); }},
            {"status", [](KeyBoard& k, const QVariantMap& m) { return k.setSystemStatus(m); }},
            {"sampling", [](KeyBoard& k, const QVariantMap& m) { return k.setSamplingInterval(m); }},
            {"channel", [](KeyBoard& k, const QVariantMap& m) { return k.setChannelInfo(m); }},
            {"configure", [](KeyBoard& k, const QVariantMap& m) { return k.setConfigure(m.value("ChipID").toInt()); }},
            {"reseed", [](KeyBoard& k, const QVariantMap& m) { return k.setReseed(m.value("ChipID").toInt()); }},
        };
        for (const auto& [name, set] : setters) {
            QTest::addRow("%s, chip 8", name) << set << 8;
            QTest::addRow("%s, chip -1", name) << set << -1;
        }
    }

    void settersRefuse()
    {
        QFETCH(Setter, set);
        QFETCH(int, chip);
        QVERIFY(!set(device(), QVariantMap {{"ChipID", chip}}));
        QCOMPARE(requests(), QStringList());
    }

    void settersFail()
    {
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().setSystemStatus(QVariantMap {{"ChipID", 1}}));
        QCOMPARE(requests().size(), 1);
    }

    // Read-modify-write of the chip control register.
    void controlBits_data()
    {
        QTest::addColumn<bool>("reseed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("configure") << false << write(2, chipAt(3, 0x2000), "25 81");
        QTest::newRow("reseed") << true << write(2, chipAt(3, 0x2000), "2c 81");
    }

    void controlBits()
    {
        QFETCH(bool, reseed);
        QFETCH(QString, expected);
        firmware().writeMemory(chipAt(3, 0x2000), QByteArray::fromHex("2481"));
        QVERIFY(reseed ? device().setReseed(3) : device().setConfigure(3));
        QCOMPARE(requests(), (QStringList {read(8, chipAt(3, 0x2000)), expected}));
    }

    void controlBitsFail()
    {
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().setConfigure(1));
        QCOMPARE(requests(), QStringList {read(8, chipAt(1, 0x2000))});

        firmware().failRequest(2, SimFirmware::StatusError);
        QVERIFY(!device().setReseed(1));
        QCOMPARE(requests().size(), 3);
    }
};

TAVIX_TEST_MAIN(TestKeyBoardChipRegisters)
#include "tst_keyboardchipregisters.moc"
