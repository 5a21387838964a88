#include "TestMain.h"

#include "upgrade/IntelHex.h"

// The HEX reader of the CH585 images: contiguous data records make the
// image; any record it cannot vouch for refuses the whole file.
class TestIntelHex : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("address");

        QTest::newRow("two records") << QByteArray(":020000000102FB\n:0100020003FA\n:00000001FF\n")
                                     << QByteArray::fromHex("010203") << 0;
        QTest::newRow("extended linear address, CR LF, start record")
            << QByteArray(":020000040001F9\r\n:0400000001020304F2\r\n:0400000500000000F7\r\n:00000001FF")
            << QByteArray::fromHex("01020304") << 0x10000;
        QTest::newRow("across a linear address step")
            << QByteArray(":02FFFE000102FE\n:020000040001F9\n:0100000003FC\n:00000001FF\n")
            << QByteArray::fromHex("010203") << 0xFFFE;
        QTest::newRow("extended segment address, lower case")
            << QByteArray("  :020000021000ec\n\n:0100000001fe\n:00000001ff\n") << QByteArray::fromHex("01") << 0x10000;
    }

    void reads()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, data);
        QFETCH(int, address);
        const IntelHex::Image image = IntelHex::parse(text);
        QCOMPARE(image.error, QString());
        QCOMPARE(image.data, data);
        QCOMPARE(image.address, quint32(address));
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");

        QTest::newRow("bad checksum") << QByteArray(":0100000001FF\n:00000001FF\n") << "line 1: wrong checksum";
        QTest::newRow("gap") << QByteArray(":0100000001FE\n:0100050002F8\n:00000001FF\n")
                             << "line 2: data not contiguous";
        QTest::newRow("going back") << QByteArray(":020000000102FB\n:0100010003FB\n:00000001FF\n")
                                    << "line 2: data not contiguous";
        QTest::newRow("unknown type") << QByteArray(":0100000601F8\n:00000001FF\n") << "line 1: unknown record type";
        QTest::newRow("short record") << QByteArray(":0200000001FD\n:00000001FF\n") << "line 1: wrong length";
        QTest::newRow("odd digits") << QByteArray(":0100000001FE0\n:00000001FF\n") << "line 1: not hexadecimal";
        QTest::newRow("not hexadecimal") << QByteArray(":01000000G1FE\n:00000001FF\n") << "line 1: not hexadecimal";
        QTest::newRow("not a record") << QByteArray("0100000001FE\n:00000001FF\n") << "line 1: not a record";
        QTest::newRow("no end of file") << QByteArray(":0100000001FE\n") << "line 2: no end-of-file record";
        QTest::newRow("records after the end")
            << QByteArray(":00000001FF\n:0100000001FE\n") << "line 2: records after the end of file";
        QTest::newRow("address record of one byte")
            << QByteArray(":0100000401FA\n:00000001FF\n") << "line 1: wrong length";
        QTest::newRow("no data") << QByteArray(":00000001FF\n") << "line 2: no data";
        QTest::newRow("empty") << QByteArray() << "line 1: no end-of-file record";
    }

    void refuses()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const IntelHex::Image image = IntelHex::parse(text);
        QCOMPARE(image.error, error);
        QVERIFY(image.data.isEmpty());
    }
};

TAVIX_TEST_MAIN(TestIntelHex)
#include "tst_intelhex.moc"
