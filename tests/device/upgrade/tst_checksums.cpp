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

    void crc16Reflected_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("crc");
        QTest::newRow("MCRF4XX check value") << CheckInput << 0xFFFF << 0x6F91;
        QTest::newRow("KERMIT check value") << CheckInput << 0 << 0x2189;
        QTest::newRow("no data keeps the initial value") << QByteArray() << 0x1234 << 0x1234;
    }

    void crc16Reflected()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, initial);
        QFETCH(int, crc);
        QCOMPARE(Checksums::crc16Reflected(bytesOf(input), size_t(input.size()), quint16(initial), 0x8408),
                 quint16(crc));
        QCOMPARE(Checksums::crc16Reflected(nullptr, 9, quint16(initial), 0x8408), quint16(initial));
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
};

TAVIX_TEST_MAIN(TestChecksums)
#include "tst_checksums.moc"
