#include "TestMain.h"

#include "ChannelData.h"
#include "OpenedKeyboard.h"
#include "keyboard/KeyBoard.h"

#include <QtEndian>

#include <atomic>
#include <functional>
#include <thread>

namespace {

constexpr quint32 chipAt(int chip, quint32 offset)
{
    return 0x40000 + quint32(chip) * 0x4000 + offset;
}

constexpr quint32 SampledEntry2 = 0x1001E02C + 2 * 80;

QString read(int count, quint32 address)
{
    return SimFirmware::readRequest(count, address);
}

QVariantMap listResult(const char* code, const char* message, const QVariantList& values = QVariantList())
{
    return BaseDevice::getReturnResults(code, QString::fromUtf8(message), values);
}

QVariantMap mapResult(const char* code, const char* message, const QVariantMap& values = QVariantMap())
{
    return BaseDevice::getReturnResults(code, QString::fromUtf8(message), values);
}

// Twenty 16-bit words 1..20 with channel 11 (the first of the second read)
// the word 0xFFF6.
QByteArray words()
{
    QByteArray bytes(40, '\0');
    for (int channel = 0; channel < 20; ++channel)
        qToLittleEndian(quint16(channel == 10 ? 0xFFF6 : channel + 1), bytes.data() + 2 * channel);
    return bytes;
}

QVariantList wordValues(int channel11)
{
    QVariantList values;
    for (int channel = 0; channel < 20; ++channel)
        values << (channel == 10 ? channel11 : channel + 1);
    return values;
}

QByteArray bytesFrom(int first)
{
    return ChannelData::bytes(first, 20);
}

QVariantMap channels(int first)
{
    return ChannelData::map(first, 20);
}

QVariantList byteValues(int first)
{
    return ChannelData::values(first, 20);
}

using Reader = std::function<QVariantMap(KeyBoard&, int chip)>;
using Sweep = std::function<QVariantMap(KeyBoard&)>;

} // namespace

Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Sweep)

// The channel arrays of a simulated keyboard's sensing chips: one chip's
// list or map, the seven-chip sweeps, the two writable arrays, and what
// a failure or a refused argument leaves.
class TestKeyBoardChannels : public QObject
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

    // Chip 2's 16-bit arrays: two reads of 21 bytes, ten values each.
    void wordReaders_data()
    {
        QTest::addColumn<Reader>("get");
        QTest::addColumn<quint32>("address");
        QTest::addColumn<int>("channel11");
        QTest::addColumn<QString>("succeeded");
        QTest::addColumn<QString>("failed");
        QTest::newRow("delta, signed") << Reader([](KeyBoard& k, int c) { return k.getDelta(c); }) << chipAt(2, 0x1036)
                                       << -10 << "getDelta"
                                       << "getDelta";
        QTest::newRow("counts") << Reader([](KeyBoard& k, int c) { return k.getCounts(c); }) << chipAt(2, 0x105E)
                                << 65526 << "获取getCounts信息成功！"
                                << "获取getCounts信息失败！";
        QTest::newRow("long-term average") << Reader([](KeyBoard& k, int c) { return k.getLTA(c); })
                                           << chipAt(2, 0x1086) << 65526 << "获取getLTA信息成功！"
                                           << "getLTA";
        QTest::newRow("raw counts") << Reader([](KeyBoard& k, int c) { return k.getRawCounts(c); }) << chipAt(2, 0x10AE)
                                    << 65526 << "获取getRawCounts信息成功！"
                                    << "getRawCounts";
        QTest::newRow("effective max delta") << Reader([](KeyBoard& k, int c) { return k.getEffectiveMaxDelta(c); })
                                             << chipAt(2, 0x3050) << 65526 << "获取EffectiveMaxDelta信息成功！"
                                             << "获取EffectiveMaxDelta信息失败！";
        QTest::newRow("sampled max delta, in the keyboard's memory")
            << Reader([](KeyBoard& k, int c) { return k.getSamplesMaxDelta(c); }) << SampledEntry2 << 65526
            << "获取getSamplesMaxDelta信息成功！"
            << "获取getSamplesMaxDelta信息失败！";
    }

    void wordReaders()
    {
        QFETCH(Reader, get);
        QFETCH(quint32, address);
        QFETCH(int, channel11);
        QFETCH(QString, succeeded);
        firmware().writeMemory(address, words());
        QCOMPARE(get(device(), 2), listResult("1", succeeded.toUtf8(), wordValues(channel11)));
        QCOMPARE(requests(), (QStringList {read(21, address), read(21, address + 20)}));
    }

    // The first ten values are dropped with the second read.
    void secondReadFails_data() { wordReaders_data(); }

    void secondReadFails()
    {
        QFETCH(Reader, get);
        QFETCH(QString, failed);
        firmware().failRequest(2, SimFirmware::StatusError);
        QCOMPARE(get(device(), 2), listResult("0", failed.toUtf8()));
        QCOMPARE(requests().size(), 2);
    }

    void chipOutside_data()
    {
        QTest::addColumn<Reader>("get");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("delta") << Reader([](KeyBoard& k, int c) { return k.getDelta(c); })
                               << listResult("0", "getDelta");
        QTest::newRow("sampled max delta") << Reader([](KeyBoard& k, int c) { return k.getSamplesMaxDelta(c); })
                                           << listResult("0", "获取getSamplesMaxDelta信息失败！");
        QTest::newRow("reference halt") << Reader([](KeyBoard& k, int c) { return k.getReferenceHaltThresh(c); })
                                        << listResult("0", "获取ReferenceHaltThresh信息失败！");
        QTest::newRow("WASD normalised delta") << Reader([](KeyBoard& k, int c) { return k.getWASDNormalisedDelta(c); })
                                               << mapResult("0", "获取getWASDNormalisedDelta信息失败！");
        QTest::newRow("effective max delta written") << Reader([](KeyBoard& k, int c) {
            return QVariantMap {{"written", k.setEffectiveMaxDelta(c, byteValues(0))}};
        }) << QVariantMap {{"written", false}};
        QTest::newRow("reference halt written") << Reader([](KeyBoard& k, int c) {
            return QVariantMap {{"written", k.setReferenceHaltThresh(c, byteValues(0))}};
        }) << QVariantMap {{"written", false}};
    }

    // Chips 8 and -1 have no address: refused unsent.
    void chipOutside()
    {
        QFETCH(Reader, get);
        QFETCH(QVariantMap, expected);
        QCOMPARE(get(device(), 8), expected);
        QCOMPARE(get(device(), -1), expected);
        QCOMPARE(requests(), QStringList());
    }

    void byteReaders()
    {
        firmware().writeMemory(chipAt(4, 0x3152), bytesFrom(200));
        QCOMPARE(device().getReferenceHaltThresh(4),
                 listResult("1", "获取ReferenceHaltThresh信息成功！", byteValues(200)));
        QCOMPARE(requests(), QStringList {read(21, chipAt(4, 0x3152))});

        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(device().getReferenceHaltThresh(4), listResult("0", "获取ReferenceHaltThresh信息失败！"));
    }

    // The sixth chip's normalised delta two ways, with their own texts.
    void normalisedDeltaMaps()
    {
        firmware().writeMemory(chipAt(5, 0x100E), bytesFrom(30));
        QCOMPARE(device().getWASDNormalisedDelta(5),
                 mapResult("1", "获取电感芯片getWASDNormalisedDelta信息成功！", channels(30)));
        QCOMPARE(device().getU6NormalisedDelta(),
                 mapResult("1", "获取电感芯片getU6NormalisedDelta信息成功！", channels(30)));
        QCOMPARE(requests(), (QStringList {read(21, chipAt(5, 0x100E)), read(21, chipAt(5, 0x100E))}));

        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(device().getU6NormalisedDelta(), mapResult("0", "获取getU6NormalisedDelta信息失败！"));
    }

    void sweeps_data()
    {
        QTest::addColumn<Sweep>("sweep");
        QTest::addColumn<quint32>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("succeeded");
        QTest::addColumn<QString>("failed");
        QTest::newRow("normalised delta") << Sweep([](KeyBoard& k) { return k.getNormalisedDelta(); }) << 0x100Eu << 21
                                          << "获取电感芯片NormalisedDelta信息成功！"
                                          << "获取NormalisedDelta信息失败！";
        QTest::newRow("movement, 20 asked") << Sweep([](KeyBoard& k) { return k.getMovement(); }) << 0x1022u << 20
                                            << "获取电感芯片getMovement信息成功！"
                                            << "获取getMovement信息失败！";
        QTest::newRow("activation") << Sweep([](KeyBoard& k) { return k.getActivationThresholds(); }) << 0x30F0u << 21
                                    << "获取电感芯片getActivationThresholds信息成功！"
                                    << "获取getActivationThresholds信息失败！";
        QTest::newRow("reference halt") << Sweep([](KeyBoard& k) { return k.getReferenceHaltThresholds(); }) << 0x3152u
                                        << 21 << "获取电感芯片getReferenceHaltThresholds信息成功！"
                                        << "获取getReferenceHaltThresholds信息失败！";
        QTest::newRow("negative movement") << Sweep([](KeyBoard& k) { return k.getNegativeMovementThresholds(); })
                                           << 0x3166u << 21 << "获取电感芯片getNegativeMovementThresholds信息成功！"
                                           << "获取getNegativeMovementThresholds信息失败！";
        QTest::newRow("positive movement") << Sweep([](KeyBoard& k) { return k.getPositiveMovementThresholds(); })
                                           << 0x317Au << 21 << "获取电感芯片getPositiveMovementThresholds信息成功！"
                                           << "获取getPositiveMovementThresholds信息失败！";
    }

    // Seven rows, chips 0 to 6; chip 7 is not read.
    void sweeps()
    {
        QFETCH(Sweep, sweep);
        QFETCH(quint32, offset);
        QFETCH(int, count);
        QFETCH(QString, succeeded);
        QVariantList rows;
        QStringList expected;
        for (int chip = 0; chip < 7; ++chip) {
            firmware().writeMemory(chipAt(chip, offset), bytesFrom(chip * 20));
            QVariantMap row = channels(chip * 20);
            row.insert("ID", chip);
            rows << row;
            expected << read(count, chipAt(chip, offset));
        }
        QCOMPARE(sweep(device()), listResult("1", succeeded.toUtf8(), rows));
        QCOMPARE(requests(), expected);
    }

    // Chip 3 does not answer: the three rows read are dropped, an empty
    // map is returned, and chips 4 to 6 are not asked.
    void sweepFails_data() { sweeps_data(); }

    void sweepFails()
    {
        QFETCH(Sweep, sweep);
        QFETCH(QString, failed);
        firmware().failRequest(4, SimFirmware::StatusError);
        QCOMPARE(sweep(device()), mapResult("0", failed.toUtf8()));
        QCOMPARE(requests().size(), 4);
    }

    void writesEffectiveMaxDelta()
    {
        QVariantList values = byteValues(1);
        values[0] = 0x10203; // cut to 16 bits
        values << 99;        // a 21st value is not sent
        QVERIFY(device().setEffectiveMaxDelta(6, values));
        QByteArray expected = QByteArray::fromHex("0302");
        for (int channel = 1; channel < 20; ++channel)
            expected += char(channel + 1) + QByteArray(1, '\0');
        const quint32 address = chipAt(6, 0x3050);
        QCOMPARE(requests(),
                 (QStringList {SimFirmware::writeRequest(20, address, expected.left(20)),
                               SimFirmware::writeRequest(20, address + 20, expected.mid(20))}));
        QCOMPARE(firmware().memory(address, 42), expected + QByteArray(2, '\0'));
    }

    void effectiveMaxDeltaFirstWriteFails()
    {
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().setEffectiveMaxDelta(0, byteValues(1)));
        QCOMPARE(requests().size(), 1);
    }

    void writesReferenceHalt()
    {
        QVariantList values = byteValues(1);
        values[3] = 300;
        QVERIFY(device().setReferenceHaltThresh(1, values));
        QByteArray expected = bytesFrom(1);
        expected[3] = char(44);
        QCOMPARE(requests(), QStringList {SimFirmware::writeRequest(20, chipAt(1, 0x3152), expected)});

        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().setReferenceHaltThresh(1, values));
    }

    // Nineteen values would leave the twentieth channel to chance.
    void shortListsRefused()
    {
        const QVariantList nineteen = byteValues(1).mid(0, 19);
        QVERIFY(!device().setEffectiveMaxDelta(0, nineteen));
        QVERIFY(!device().setReferenceHaltThresh(0, nineteen));
        QVERIFY(!device().setReferenceHaltThresh(0, {}));
        QCOMPARE(requests(), QStringList());
    }

    // A sweep on the data thread while the GUI thread writes registers: the
    // seven reads of every sweep stay together.
    void sweepsHoldTheDevice()
    {
        std::atomic<bool> stop {false};
        std::atomic<int> sweeps {0};
        std::thread dataThread([&] {
            while (!stop) {
                sweeps += device().getNormalisedDelta().value("code") == "1";
            }
        });
        int failed = 0;
        for (int round = 0; sweeps < 5 && round < 2000; ++round)
            failed += !device().setChipControlInfo({{"ChipID", round % 8}});
        stop = true;
        dataThread.join();

        QCOMPARE(failed, 0);
        int run = 0;
        for (const QString& request : requests()) {
            if (request.startsWith("read")) {
                ++run;
                continue;
            }
            QCOMPARE(run % 7, 0);
            run = 0;
        }
    }
};

TAVIX_TEST_MAIN(TestKeyBoardChannels)
#include "tst_keyboardchannels.moc"
