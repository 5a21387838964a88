#include "TestMain.h"

#include "upgrade/nearlink/DataConvertor.h"

// The burner keeps its command frames as hexadecimal text; the package
// records keep their numbers as text.
class TestHexText : public QObject
{
    Q_OBJECT

private slots:
    void textToBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<uint>("length");
        QTest::newRow("frame") << "0C 00 87" << true << QByteArray::fromHex("0C0087") << 3u;
        QTest::newRow("odd count: first digit alone") << "ABC" << true << QByteArray::fromHex("0ABC") << 2u;
        QTest::newRow("lower case, spaces anywhere") << " a b c " << true << QByteArray::fromHex("0ABC") << 2u;
        QTest::newRow("odd first character not a digit") << "G12" << true << QByteArray::fromHex("0012") << 2u;
        QTest::newRow("not a digit") << "0G" << false << QByteArray() << 1u;
        QTest::newRow("bad pair after good ones") << "0102X3" << false << QByteArray::fromHex("0102") << 3u;
        QTest::newRow("only spaces") << "   " << false << QByteArray() << 0u;
        QTest::newRow("largest frame") << QString(4096, QLatin1Char('F')) << true << QByteArray(2048, '\xFF') << 2048u;
        QTest::newRow("one byte too many") << QString(4098, QLatin1Char('F')) << false << QByteArray() << 2049u;
        QTest::newRow("far too long") << QString(65540, QLatin1Char('F')) << false << QByteArray() << 0u;
    }

    void textToBytes()
    {
        QFETCH(QString, text);
        QFETCH(bool, converts);
        QFETCH(QByteArray, bytes);
        QFETCH(uint, length);
        QByteArray out(int(DataConvertor::MaxFrameBytes), '\0');
        unsigned int written = 0;
        const unsigned int result =
            DataConvertor::ByteStr2Buf(text, reinterpret_cast<unsigned char*>(out.data()), written);
        QCOMPARE(result, converts ? 0u : DataConvertor::ConversionFailed);
        QCOMPARE(written, length);
        QCOMPARE(out.left(bytes.size()), bytes);
        QCOMPARE(DataConvertor::ByteStr2Buf(text, nullptr, written), DataConvertor::ConversionFailed);
    }

    void bytesToText()
    {
        const unsigned char bytes[] = {0x0A, 0xFF};
        QString text = QStringLiteral(">");
        QCOMPARE(DataConvertor::Buf2ByteStr(bytes, 2, text), 0);
        QCOMPARE(text, QStringLiteral(">0A FF"));
        QCOMPARE(DataConvertor::Buf2ByteStr(bytes, 0, text), -1);
        QCOMPARE(DataConvertor::Buf2ByteStr(nullptr, 2, text), -1);
        QCOMPARE(text, QStringLiteral(">0A FF"));
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("value");
        QTest::newRow("hex") << "0x1000" << 4096u;
        QTest::newRow("decimal") << "4096" << 4096u;
        QTest::newRow("upper-case X is not hex") << "0X1000" << 0u;
        QTest::newRow("prefix alone") << "0x" << 0u;
        QTest::newRow("largest") << "0xffffffff" << 0xFFFFFFFFu;
        QTest::newRow("beyond 32 bits") << "0x100000000" << 0u;
        QTest::newRow("not a number") << "ten" << 0u;
    }

    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(uint, value);
        QCOMPARE(DataConvertor::Str2U32DecHex(text), value);
    }

    void numbersInABase()
    {
        QCOMPARE(DataConvertor::Str2U32(QStringLiteral("ff"), 16), 255u);
        QCOMPARE(DataConvertor::Str2U32(QStringLiteral("777"), 8), 511u);
        QCOMPARE(DataConvertor::Str2U32(QStringLiteral("19"), 8), 0u);
    }

    void characters()
    {
        QCOMPARE(DataConvertor::Char2Figure(QLatin1Char('f')), 15);
        QCOMPARE(DataConvertor::Char2Figure(QLatin1Char('g')), 0);
        QCOMPARE(DataConvertor::DbChar2Figure(QLatin1Char('a'), QLatin1Char('5')), 0xA5);
        QCOMPARE(DataConvertor::Figure2Char(11), QLatin1Char('B'));
        QCOMPARE(DataConvertor::Figure2Char(16), QChar(0));
        QVERIFY(DataConvertor::IsDecNumChar(QLatin1Char('9')) && !DataConvertor::IsDecNumChar(QLatin1Char('a')));
        QString text = QStringLiteral(" a \tb ");
        DataConvertor::DeleteSpace(text);
        QCOMPARE(text, QStringLiteral("a\tb"));
    }
};

TAVIX_TEST_MAIN(TestHexText)
#include "tst_hextext.moc"
