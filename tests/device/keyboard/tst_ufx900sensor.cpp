#include "TestMain.h"

#include "ChannelData.h"
#include "OpenedKeyboard.h"
#include "core/ModelData.h"
#include "keyboard/wch/KBForWCHUFX900.h"

#include <QtEndian>

#include <functional>

namespace {

const QString Model = ModelData::ch585KeyboardModels().first();

// The four chips' blocks: three of 32 channels, then one of 20.
constexpr quint32 Blocks[] = {0x40000, 0x47000, 0x4E000, 0x55000};
constexpr int ChannelsOf[] = {32, 32, 32, 20};

QString read(int count, quint32 address)
{
    return SimFirmware::readRequest(count, address);
}

QVariantMap result(const char* code, const QString& message, const QVariantList& values)
{
    return BaseDevice::getReturnResults(code, message, values);
}

QVariantMap result(const char* code, const QString& message, const QVariantMap& values = QVariantMap())
{
    return BaseDevice::getReturnResults(code, message, values);
}

// Words 1, 2, ... with the last one 0xFFFF.
QByteArray words(int channels)
{
    QByteArray bytes(2 * channels, '\0');
    for (int channel = 0; channel < channels; ++channel)
        qToLittleEndian(quint16(channel == channels - 1 ? 0xFFFF : channel + 1), bytes.data() + 2 * channel);
    return bytes;
}

QVariantList wordValues(int channels, int last)
{
    QVariantList values;
    for (int channel = 0; channel < channels - 1; ++channel)
        values << channel + 1;
    return values << last;
}

using Reader = std::function<QVariantMap(KBForWCHUFX900&, int chip)>;
using Sweep = std::function<QVariantMap(KBForWCHUFX900&)>;

} // namespace

Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Sweep)

// The sensor read-outs of the four-chip CH585 keyboard against a simulated
// one: its blocks 0x7000 apart, their two layouts, and the request counts.
class TestUfx900Sensor : public QObject
{
    Q_OBJECT

private:
    OpenedKeyboard<KBForWCHUFX900> m_keyboard;

    KBForWCHUFX900& device() { return m_keyboard.device(); }
    SimFirmware& firmware() { return m_keyboard.firmware(); }
    QStringList requests() { return m_keyboard.requestsSinceOpen(); }

private slots:
    void init() { QVERIFY(m_keyboard.open(Model)); }

    void cleanup() { m_keyboard.close(); }

    void perChip_data()
    {
        QTest::addColumn<Reader>("get");
        QTest::addColumn<int>("chip");
        QTest::addColumn<quint32>("address");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("succeeded");
        const Reader effective = [](KBForWCHUFX900& k, int c) { return k.getEffectiveMaxDelta(c); };
        const QString effectiveText = "获取EffectiveMaxDelta信息成功！";
        QTest::newRow("effective max delta, chip 1") << effective << 1 << 0x4B0CAu << 33 << 65535 << effectiveText;
        QTest::newRow("effective max delta, chip 3") << effective << 3 << 0x58050u << 21 << 65535 << effectiveText;
        QTest::newRow("counts, chip 0") << Reader([](KBForWCHUFX900& k, int c) { return k.getCounts(c); }) << 0
                                        << 0x42080u << 33 << 65535 << "获取getCounts信息成功！";
        QTest::newRow("delta, chip 2, signed") << Reader([](KBForWCHUFX900& k, int c) { return k.getDelta(c); }) << 2
                                               << 0x50040u << 33 << -1 << "getDelta";
        QTest::newRow("delta, chip 3, signed") << Reader([](KBForWCHUFX900& k, int c) { return k.getDelta(c); }) << 3
                                               << 0x56036u << 21 << -1 << "getDelta";
        QTest::newRow("raw counts, chip 3") << Reader([](KBForWCHUFX900& k, int c) { return k.getRawCounts(c); }) << 3
                                            << 0x560AEu << 21 << 65535 << "获取getRawCounts信息成功！";
        QTest::newRow("long-term average, chip 0") << Reader([](KBForWCHUFX900& k, int c) { return k.getLTA(c); }) << 0
                                                   << 0x420C0u << 33 << 65535 << "获取getLTA信息成功！";
    }

    // Two requests per chip, each taking one byte less than it asks.
    void perChip()
    {
        QFETCH(Reader, get);
        QFETCH(int, chip);
        QFETCH(quint32, address);
        QFETCH(int, count);
        QFETCH(int, last);
        QFETCH(QString, succeeded);
        const int channels = ChannelsOf[chip];
        firmware().writeMemory(address, words(channels));
        QCOMPARE(get(device(), chip), result("1", succeeded, wordValues(channels, last)));
        QCOMPARE(requests(), (QStringList {read(count, address), read(count, address + quint32(channels))}));
    }

    void secondReadFails()
    {
        firmware().writeMemory(0x4B0CA, words(32));
        firmware().failRequest(2, SimFirmware::StatusError);
        QCOMPARE(device().getEffectiveMaxDelta(1), result("0", "获取EffectiveMaxDelta信息失败！", QVariantList()));
        QCOMPARE(requests().size(), 2);
    }

    // Past the fourth chip nothing is read, and that is a success; a
    // negative chip is refused.
    void chipsOutside()
    {
        QCOMPARE(device().getCounts(4), result("1", "获取getCounts信息成功！", QVariantList()));
        QCOMPARE(device().getDelta(100), result("1", "getDelta", QVariantList()));
        QCOMPARE(device().getLTA(-1), result("0", "getLTA", QVariantList()));
        QCOMPARE(device().getWASDNormalisedDelta(4), result("0", "获取getWASDNormalisedDelta信息失败！"));
        QCOMPARE(device().getWASDNormalisedDelta(-1), result("0", "获取getWASDNormalisedDelta信息失败！"));
        QCOMPARE(requests(), QStringList());
    }

    void sweeps_data()
    {
        QTest::addColumn<Sweep>("sweep");
        QTest::addColumn<quint32>("wideOffset");
        QTest::addColumn<int>("wideCount");
        QTest::addColumn<quint32>("narrowOffset");
        QTest::addColumn<int>("narrowCount");
        QTest::addColumn<QString>("succeeded");
        QTest::addColumn<QString>("failed");
        QTest::newRow("normalised delta, one byte more")
            << Sweep([](KBForWCHUFX900& k) { return k.getNormalisedDelta(); }) << 0x2000u << 33 << 0x100Eu << 21
            << "获取电感芯片NormalisedDelta信息成功！"
            << "获取NormalisedDelta信息失败！";
        QTest::newRow("movement") << Sweep([](KBForWCHUFX900& k) { return k.getMovement(); }) << 0x2020u << 32
                                  << 0x1022u << 20 << "获取电感芯片getMovement信息成功！"
                                  << "获取getMovement信息失败！";
        QTest::newRow("reference halt") << Sweep([](KBForWCHUFX900& k) { return k.getReferenceHaltThresholds(); })
                                        << 0x410Au << 32 << 0x3152u << 20
                                        << "获取电感芯片getReferenceHaltThresholds信息成功！"
                                        << "获取getReferenceHaltThresholds信息失败！";
        QTest::newRow("activation") << Sweep([](KBForWCHUFX900& k) { return k.getActivationThresholds(); }) << 0x412Au
                                    << 32 << 0x30F0u << 20 << "获取电感芯片getActivationThresholds信息成功！"
                                    << "获取getActivationThresholds信息失败！";
        QTest::newRow("positive movement")
            << Sweep([](KBForWCHUFX900& k) { return k.getPositiveMovementThresholds(); }) << 0x414Au << 32 << 0x317Au
            << 20 << "获取电感芯片getPositiveMovementThresholds信息成功！"
            << "获取getPositiveMovementThresholds信息失败！";
        QTest::newRow("negative movement")
            << Sweep([](KBForWCHUFX900& k) { return k.getNegativeMovementThresholds(); }) << 0x416Au << 32 << 0x3166u
            << 20 << "获取电感芯片getNegativeMovementThresholds信息成功！"
            << "获取getNegativeMovementThresholds信息失败！";
    }

    // Four rows: 32 channels for chips 0-2, 20 for chip 3.
    void sweeps()
    {
        QFETCH(Sweep, sweep);
        QFETCH(quint32, wideOffset);
        QFETCH(int, wideCount);
        QFETCH(quint32, narrowOffset);
        QFETCH(int, narrowCount);
        QFETCH(QString, succeeded);
        QVariantList rows;
        QStringList expected;
        for (int chip = 0; chip < 4; ++chip) {
            const bool wide = ChannelsOf[chip] == 32;
            const quint32 address = Blocks[chip] + (wide ? wideOffset : narrowOffset);
            firmware().writeMemory(address, ChannelData::bytes(chip * 40, ChannelsOf[chip] + 1));
            QVariantMap row = ChannelData::map(chip * 40, ChannelsOf[chip]);
            row.insert("ID", chip);
            rows << row;
            expected << read(wide ? wideCount : narrowCount, address);
        }
        QCOMPARE(sweep(device()), result("1", succeeded, rows));
        QCOMPARE(requests(), expected);
    }

    // Chip 2 does not answer: nothing is kept and chip 3 is not asked.
    void sweepFails_data() { sweeps_data(); }

    void sweepFails()
    {
        QFETCH(Sweep, sweep);
        QFETCH(QString, failed);
        firmware().failRequest(3, SimFirmware::StatusError);
        QCOMPARE(sweep(device()), result("0", failed));
        QCOMPARE(requests().size(), 3);
    }

    // Twenty bytes at 0x100E of any block: chip 3's normalised delta, as
    // its sweep row without "ID".
    void wasdNormalisedDelta()
    {
        firmware().writeMemory(0x5600E, ChannelData::bytes(7, 20));
        firmware().writeMemory(0x4800E, ChannelData::bytes(90, 20));
        const QVariantMap chip3 = device().getWASDNormalisedDelta(3);
        QCOMPARE(chip3, result("1", "获取电感芯片getWASDNormalisedDelta信息成功！", ChannelData::map(7, 20)));
        QVariantMap row = device().getNormalisedDelta().value("DataList").toList().value(3).toMap();
        QCOMPARE(row.take("ID"), QVariant(3));
        QCOMPARE(row, chip3.value("DataMap").toMap());
        QCOMPARE(device().getWASDNormalisedDelta(1).value("DataMap").toMap(), ChannelData::map(90, 20));
        QCOMPARE(requests().first(), read(21, 0x5600E));
        QCOMPARE(requests().last(), read(21, 0x4800E));

        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(device().getWASDNormalisedDelta(0), result("0", "获取getWASDNormalisedDelta信息失败！"));
    }

    // What stays the keyboard's: the sampled table, the sixth chip at the
    // keyboard's spacing, the writers.
    void keyboardOperations()
    {
        QCOMPARE(device().getSamplesMaxDelta(2).value("code").toString(), QString("1"));
        QCOMPARE(device().getU6NormalisedDelta().value("code").toString(), QString("1"));
        QVERIFY(device().setReferenceHaltThresh(1, QVector<QVariant>(20, 1).toList()));
        QCOMPARE(requests(),
                 (QStringList {read(21, 0x1001E0CC), read(21, 0x1001E0E0), read(21, 0x5500E),
                               SimFirmware::writeRequest(20, 0x47152, QByteArray(20, 1))}));
    }
};

TAVIX_TEST_MAIN(TestUfx900Sensor)
#include "tst_ufx900sensor.moc"
