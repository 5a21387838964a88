#include "TestMain.h"

#include "upgrade/Checksums.h"

namespace {

const QByteArray CheckInput("123456789");

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

} // namespace

// Each checksum against its catalogued check value over "123456789".
class TestChecksums : public QObject
{
    Q_OBJECT

private slots:
    void crc16Xmodem_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("crc");
        QTest::newRow("check value") << CheckInput << 0x31C3;
        QTest::newRow("no data") << QByteArray() << 0;
        QTest::newRow("one byte") << QByteArray("A") << 0x58E5;
    }

    void crc16Xmodem()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, crc);
        QCOMPARE(Checksums::crc16Xmodem(bytesOf(input), size_t(input.size())), quint16(crc));
        QCOMPARE(Checksums::crc16Xmodem(nullptr, 9), quint16(0));
    }

    // The bitwise routine agrees with the table-driven one when augmented, and
    // stays inside the data whatever range it is given.
    void crc16Generic_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("augment");
        QTest::addColumn<int>("crc");
        QTest::newRow("augmented check value") << 0 << 9 << true << 0x31C3;
        QTest::newRow("range past the end is clamped") << 0 << 40 << true << 0x31C3;
        QTest::newRow("middle range") << 2 << 5 << true
                                      << int(Checksums::crc16Xmodem(bytesOf(CheckInput) + 2, 3));
        QTest::newRow("empty range") << 5 << 5 << true << 0;
        QTest::newRow("reversed range") << 7 << 3 << true << 0;
        QTest::newRow("not augmented") << 0 << 9 << false << 0xBEEF;
    }

    void crc16Generic()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, augment);
        QFETCH(int, crc);
        QCOMPARE(Checksums::crc16(CheckInput, start, end, 0x1021, 0, augment), quint16(crc));
    }

    // The caller chains the steps and supplies the start value and the
    // final inversion.
    void crc32StepsChained()
    {
        quint32 crc = 0xFFFFFFFF;
        for (char byte : CheckInput)
            crc = Checksums::crc32Step(crc, static_cast<unsigned char>(byte));
        QCOMPARE(~crc, 0xCBF43926u);
    }

    void crc32Whole_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<quint32>("initial");
        QTest::addColumn<quint32>("crc");
        QTest::newRow("standard check value") << CheckInput << 0xFFFFFFFFu << 0xCBF43926u;
        QTest::newRow("register one lower") << CheckInput << 0xFFFFFFFEu << 0xDC8F2D65u;
        QTest::newRow("no data, register one lower") << QByteArray() << 0xFFFFFFFEu << 1u;
        QTest::newRow("no data") << QByteArray() << 0xFFFFFFFFu << 0u;
    }

    void crc32Whole()
    {
        QFETCH(QByteArray, input);
        QFETCH(quint32, initial);
        QFETCH(quint32, crc);
        QCOMPARE(Checksums::crc32(input, initial), crc);
    }

    void crc16Reflected_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("polynomial");
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("crc");
        QTest::newRow("MODBUS check value") << CheckInput << 0xA001 << 0xFFFF << 0x4B37;
        QTest::newRow("MCRF4XX check value") << CheckInput << 0x8408 << 0xFFFF << 0x6F91;
        QTest::newRow("KERMIT check value") << CheckInput << 0x8408 << 0 << 0x2189;
        QTest::newRow("no data keeps the register") << QByteArray() << 0xA001 << 0x1234 << 0x1234;
    }

    void crc16Reflected()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, polynomial);
        QFETCH(int, initial);
        QFETCH(int, crc);
        QCOMPARE(Checksums::crc16Reflected(bytesOf(input), size_t(input.size()), quint16(polynomial), quint16(initial)),
                 quint16(crc));
        QCOMPARE(Checksums::crc16Reflected(nullptr, 9, quint16(polynomial), quint16(initial)), quint16(initial));
    }

    // The additive sum wraps at 256 and stays inside the data.
    void sum8_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("sum");
        QTest::newRow("check value") << 0 << 9 << 0xDD;
        QTest::newRow("range past the end is clamped") << 0 << 40 << 0xDD;
        QTest::newRow("middle range") << 2 << 5 << 0x33 + 0x34 + 0x35;
        QTest::newRow("reversed range") << 7 << 3 << 0;
    }

    void sum8()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, sum);
        QCOMPARE(Checksums::sum8(CheckInput, start, end), quint8(sum));
    }

    // Continued over pieces it equals the CRC of the whole; no data keeps
    // the value it was given.
    void crc32Continued()
    {
        QCOMPARE(Checksums::crc32Continued(CheckInput), 0xCBF43926u);
        const quint32 head = Checksums::crc32Continued(CheckInput.left(4));
        QCOMPARE(Checksums::crc32Continued(CheckInput.mid(4), head), 0xCBF43926u);
        QCOMPARE(Checksums::crc32Continued(QByteArray(), head), head);
        QCOMPARE(Checksums::crc32Continued(QByteArray()), 0u);
    }
};

TAVIX_TEST_MAIN(TestChecksums)
#include "tst_checksums.moc"
