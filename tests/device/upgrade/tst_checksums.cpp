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
