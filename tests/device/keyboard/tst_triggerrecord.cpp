#include "TestMain.h"

#include "keyboard/TriggerRecord.h"

namespace {

QVariantMap recordMap(uint travel, uint press, uint release, uint continuous, uint rapid, int deadZone)
{
    return {{"TTravel", travel},       {"PSensitivity", press}, {"RSensitivity", release},
            {"CRTSwitch", continuous}, {"RTSwitch", rapid},     {"DeadZone", deadZone}};
}

} // namespace

// The eight bytes of a trigger record and its map: every field at its bits,
// the extremes of each range, and values refused rather than masked.
class TestTriggerRecord : public QObject
{
    Q_OBJECT

private slots:
    void codec_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariantMap>("map");
        QTest::newRow("mixed") << QByteArray::fromHex("96 50 e0 41 0c aa bb cc") << recordMap(150, 20, 30, 1, 0, 12);
        QTest::newRow("rapid trigger only")
            << QByteArray::fromHex("00 00 00 80 00 00 00 00") << recordMap(0, 0, 0, 0, 1, 0);
        QTest::newRow("every maximum") << QByteArray::fromHex("ff ff ff ff ff 00 00 00")
                                       << recordMap(1023, 1023, 1023, 1, 1, 255);
        QTest::newRow("fields apart") << QByteArray::fromHex("01 08 30 00 02 00 00 00") << recordMap(1, 2, 3, 0, 0, 2);
    }

    // Decoded, mapped, read back and encoded: the same bytes.
    void codec()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVariantMap, map);
        const TriggerRecord decoded = TriggerRecord::decode(reinterpret_cast<const unsigned char*>(bytes.constData()));
        QCOMPARE(decoded.toMap(), map);
        QCOMPARE(decoded.toMap().value("TTravel").type(), QVariant::UInt);
        QCOMPARE(decoded.toMap().value("DeadZone").type(), QVariant::Int);
        QCOMPARE(decoded.encode(), bytes);

        TriggerRecord fromMap;
        fromMap.reserved = decoded.reserved;
        QVERIFY(TriggerRecord::fromMap(map, &fromMap));
        QCOMPARE(fromMap.encode(), bytes);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("travel 1024") << "TTravel" << QVariant(1024);
        QTest::newRow("travel 1100") << "TTravel" << QVariant(1100);
        QTest::newRow("travel -1") << "TTravel" << QVariant(-1);
        QTest::newRow("press 2000") << "PSensitivity" << QVariant(2000);
        QTest::newRow("release -5") << "RSensitivity" << QVariant(-5);
        QTest::newRow("dead zone 256") << "DeadZone" << QVariant(256);
        QTest::newRow("switch 2") << "CRTSwitch" << QVariant(2);
        QTest::newRow("switch -1") << "RTSwitch" << QVariant(-1);
        QTest::newRow("no number") << "TTravel" << QVariant("far");
    }

    void refused()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QVariantMap map = recordMap(150, 20, 30, 1, 0, 12);
        map.insert(key, value);
        TriggerRecord record;
        record.travel = 7;
        QVERIFY(!TriggerRecord::fromMap(map, &record));
        QCOMPARE(record.travel, 7);
    }

    // A stored profile may lack keys.
    void missingKeysAreZero()
    {
        TriggerRecord record;
        record.deadZone = 9;
        QVERIFY(TriggerRecord::fromMap({{"TTravel", 40}}, &record));
        QCOMPARE(record.toMap(), recordMap(40, 0, 0, 0, 0, 0));
    }
};

TAVIX_TEST_MAIN(TestTriggerRecord)
#include "tst_triggerrecord.moc"
