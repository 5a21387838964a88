#include "TestMain.h"

#include "DeviceTestAccess.h"
#include "core/BaseDevice.h"
#include "core/KeyboardMemoryMap.h"

namespace {

// The addresses a test looks at, read from a map.
QList<quint32> profileAddresses(const KeyboardMemoryMap& map)
{
    return {map.currentPages[0], map.keyLock,   map.returnRate,  map.sleepTime,    map.trendLight,  map.trendLightExtra,
            map.otherLight,      map.sideLight, map.triggerInfo, map.keyTables[0], map.keyTables[3]};
}

QList<quint32> globalAddresses(const KeyboardMemoryMap& map)
{
    return {map.systemDisplayMode,
            map.profileNameOffset,
            map.rollerKeyOffsets[2],
            map.fwVersion,
            map.productId,
            map.curConfig,
            map.rfAddress,
            map.serialNumber,
            map.evaluationMode,
            map.waveFilter,
            map.customLightInfo,
            map.customLight,
            map.macro,
            map.macroInfo,
            map.receiverRfAddress,
            map.chipRegisters};
}

// Reaches the map of a device object.
class MappedDevice : public BaseDevice
{
public:
    using BaseDevice::BaseDevice;
    const KeyboardMemoryMap& addresses() const { return m_addresses; }
};

} // namespace

// Where a keyboard keeps its settings, per profile and model.
class TestKeyboardMemoryMap : public QObject
{
    Q_OBJECT

private slots:
    void profileAddresses_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("profiles");
        QTest::addColumn<QList<quint32>>("expected");

        // B, keys, report rate, sleep, trend, trend extra, other light, side
        // light, triggers, first and last key table.
        QTest::newRow("new device: profile 1")
            << "Korrin K104" << QList<int> {}
            << QList<quint32> {0x10002000, 0x10002004, 0x1000202C, 0x10002030, 0x10002034, 0x1000208C,
                               0x10002084, 0x10002098, 0x10002100, 0x10003000, 0x10006000};
        QTest::newRow("profile 3") << "Korrin K104" << QList<int> {3}
                                   << QList<quint32> {0x1000C000, 0x1000C004, 0x1000C02C, 0x1000C030,
                                                      0x1000C034, 0x1000C08C, 0x1000C084, 0x1000C098,
                                                      0x1000C100, 0x1000D000, 0x10010000};
        QTest::newRow("profile 4") << "Korrin K104" << QList<int> {4}
                                   << QList<quint32> {0x10011000, 0x10011004, 0x1001102C, 0x10011030,
                                                      0x10011034, 0x1001108C, 0x10011084, 0x10011098,
                                                      0x10011100, 0x10012000, 0x10015000};
        for (int outside : {0, 5, -1})
            QTest::addRow("profile 2, then %d keeps it", outside)
                << "Korrin K104" << QList<int> {2, outside}
                << QList<quint32> {0x10007000, 0x10007004, 0x1000702C, 0x10007030, 0x10007034, 0x1000708C,
                                   0x10007084, 0x10007098, 0x10007100, 0x10008000, 0x1000B000};
        QTest::newRow("chip type 8 moves the side light")
            << "Morvi HE87" << QList<int> {1}
            << QList<quint32> {0x10002000, 0x10002004, 0x1000202C, 0x10002030, 0x10002034, 0x1000208C,
                               0x100020B0, 0x100020B4, 0x10002100, 0x10003000, 0x10006000};
        QTest::newRow("DIY series, with suffix")
            << "K680diy 61_US" << QList<int> {2}
            << QList<quint32> {0x10007000, 0x10007004, 0x1000702C, 0x10007030, 0x10007034, 0x100070BC,
                               0x10007084, 0x10007098, 0x10007100, 0x10008000, 0x1000B000};
        QTest::newRow("twelve-mode keyboard, before any profile read")
            << "Quenta Q75" << QList<int> {}
            << QList<quint32> {0x10002000, 0x10002004, 0x1000202C, 0x10002030, 0x10002034, 0x100020BC,
                               0x10002084, 0x10002098, 0x10002100, 0x10003000, 0x10006000};
    }

    void profileAddresses()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, profiles);
        QFETCH(QList<quint32>, expected);
        MappedDevice device(model, QStringLiteral("wired"));
        const QList<quint32> fixed = globalAddresses(device.addresses());
        for (int profile : profiles)
            DeviceTestAccess::selectArea(device, profile);
        QCOMPARE(::profileAddresses(device.addresses()), expected);
        QCOMPARE(globalAddresses(device.addresses()), fixed);
    }

    void fixedAddresses()
    {
        const KeyboardMemoryMap map(QStringLiteral("Korrin K104"), 0);
        QCOMPARE(globalAddresses(map),
                 QList<quint32>({0x84, 0xF0, 0x560, 0x08, 0x0C, 0x2C, 0x18, 0x34, 0x38, 0x3C, 0x10016010, 0x1001A000,
                                 0x10020000, 0x10030000, 0x20, 0x40000}));
        QCOMPARE(map.profilePages[1][0], 0x10007000u);
        QCOMPARE(map.profilePages[3][4], 0x10015000u);
        QCOMPARE(map.rollerKeyOffsets, (std::array<quint32, 5> {0x520, 0x530, 0x560, 0x550, 0x540}));
        QCOMPARE(map.winLock, 0x10002005u);
        QCOMPARE(map.performanceMode, map.sleepTime);
        QCOMPARE(map.globalRTConfigInfo, 0x10002090u);
    }
};

TAVIX_TEST_MAIN(TestKeyboardMemoryMap)
#include "tst_keyboardmemorymap.moc"
