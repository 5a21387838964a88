#include "LogCapture.h"
#include "SimHidBackend.h"
#include "SimHidDfuLoader.h"
#include "TestMain.h"

#include "upgrade/Checksums.h"
#include "upgrade/nearlink/BurnCtrlHidDfu.h"
#include "upgrade/nearlink/BurnFrame.h"
#include "upgrade/nearlink/NearLinkTiming.h"

#include <QtEndian>

namespace {

BIN_INFO image(int type, quint32 length = 3000, quint32 eraseSize = 0x2000)
{
    BIN_INFO info;
    info.filePath = QStringLiteral("/tmp/none.fwpkg");
    info.imageName = QStringLiteral("image%1").arg(type);
    info.fileIndex = QStringLiteral("0x100");
    info.fileSize = QStringLiteral("0x") + QString::number(length, 16);
    info.burnAddr = QStringLiteral("0x2000");
    info.eraseSize = QStringLiteral("0x") + QString::number(eraseSize, 16);
    info.type = type;
    return info;
}

QByteArray bytesOf(const QString& text)
{
    return QByteArray::fromHex(text.toLatin1());
}

quint32 le32At(const QByteArray& frame, int offset)
{
    return qFromLittleEndian<quint32>(frame.constData() + offset);
}

QVariantMap loaderInfo()
{
    return {{"Vid", ModelData::VendorId}, {"ChipType", 4}};
}

} // namespace

// The HID-DFU burner's command list and its frames, and how it reaches the loader.
class TestHidDfuBurner : public QObject
{
    Q_OBJECT

private slots:
    void commandList()
    {
        BurnCtrlHidDfu burner(loaderInfo(), "wireless");
        burner.InitBurnCmdByArray({{0, image(0)}, {1, image(1)}, {2, image(2, 16)}});
        QCOMPARE(burner.commandKinds(), (QList<int> {3, 0, 0, 2}));
        const QStringList& texts = burner.commands();
        QCOMPARE(texts.first(), QStringLiteral("\n"));
        for (const QString& text : texts.mid(1)) {
            QVERIFY(text.startsWith("C8 D7 E6 F5"));
            const QByteArray frame = bytesOf(text);
            QCOMPARE(int(qFromLittleEndian<quint16>(frame.constData() + 4)), frame.size());
            QCOMPARE(quint8(frame.at(6) ^ frame.at(7)), quint8(0xFF));
            const auto* bytes = reinterpret_cast<const unsigned char*>(frame.constData());
            QCOMPARE(Checksums::crc16Xmodem(bytes, size_t(frame.size() - 2)),
                     qFromLittleEndian<quint16>(bytes + frame.size() - 2));
        }
        const QByteArray imageFrame = bytesOf(texts.at(1));
        QCOMPARE(imageFrame.size(), 24);
        QCOMPARE(le32At(imageFrame, 8), 0x2000u);
        QCOMPARE(le32At(imageFrame, 12), 3000u);
        QCOMPARE(bytesOf(texts.at(2)).size(), 26);
        const QByteArray closing = bytesOf(texts.last());
        QCOMPARE(closing.size(), 12);
        QCOMPARE(closing.mid(6, 2), QByteArray::fromHex("8778"));
    }

    void frameByImageType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("ordinary image") << 1 << 24 << QByteArray::fromHex("d22d") << QByteArray::fromHex("00ff");
        QTest::newRow("type 14") << 14 << 24 << QByteArray::fromHex("d22d") << QByteArray::fromHex("02fd");
        QTest::newRow("type 15") << 15 << 24 << QByteArray::fromHex("d22d") << QByteArray::fromHex("03fc");
        QTest::newRow("type 32") << 32 << 24 << QByteArray::fromHex("d22d") << QByteArray::fromHex("04fb");
        QTest::newRow("key-value") << 2 << 26 << QByteArray::fromHex("4bb4") << QByteArray::fromHex("00000000");
        QTest::newRow("OTP") << 3 << 14 << QByteArray::fromHex("c33c") << QByteArray::fromHex("b80b0000");
        QTest::newRow("second OTP") << 4 << 14 << QByteArray::fromHex("c33c") << QByteArray::fromHex("b80b0000");
        QTest::newRow("version") << 7 << 14 << QByteArray::fromHex("6996") << QByteArray::fromHex("b80b0000");
        QTest::newRow("factory") << 6 << 24 << QByteArray::fromHex("7887") << QByteArray::fromHex("00ff");
    }

    // The payload's tail: the image kind and its inverse, the key-value
    // frame's two zero words, or the length alone.
    void frameByImageType()
    {
        QFETCH(int, type);
        QFETCH(int, length);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, tail);
        const QByteArray frame = BurnFrame::forImage(image(type));
        QCOMPARE(frame.size(), length);
        QCOMPARE(frame.mid(6, 2), command);
        QCOMPARE(frame.mid(length - 2 - tail.size(), tail.size()), tail);
    }

    void eraseSize_data()
    {
        QTest::addColumn<quint32>("given");
        QTest::addColumn<quint32>("sent");
        QTest::newRow("rounded up") << 0x2001u << 0x3000u;
        QTest::newRow("aligned") << 0x3000u << 0x3000u;
        QTest::newRow("one byte") << 1u << 0x1000u;
        QTest::newRow("at the limit") << 0xF0FFFFFFu << 0xF0FFFFFFu;
        QTest::newRow("erase everything") << 0xFFFFFFFFu << 0xFFFFFFFFu;
    }

    void eraseSize()
    {
        QFETCH(quint32, given);
        QFETCH(quint32, sent);
        QCOMPARE(le32At(BurnFrame::forImage(image(1, 3000, given)), 16), sent);
    }

    // A loader that is listed but cannot be opened: four tries answer 2,
    // the fifth gives up.
    void loaderThatDoesNotOpen()
    {
        NearLinkTiming timing;
        timing.loaderOpenPauseMs = 1;
        NearLinkTiming::setForTest(timing);
        SimHidBackend backend;
        const auto loader = backend.plug(SimHidDfuLoader::identity(ModelData::nearLinkLoaders().wireless));
        loader->setOpenable(false);
        BurnCtrlHidDfu burner(loaderInfo(), "wireless");
        burner.InitBurnCmdByArray({{0, image(1)}});
        LogCapture quiet(LogCapture::Quiet);
        for (int attempt = 0; attempt < 4; ++attempt)
            QCOMPARE(burner.Connect(), 2u);
        QCOMPARE(burner.Connect(), 0xFFFFFFFFu);
        QVERIFY(!burner.IsBusy());
        QVERIFY(loader->writes().isEmpty());
        NearLinkTiming::setForTest(NearLinkTiming());
    }

    // A refused frame write ends the run before any image byte is sent.
    void refusedWriteEndsTheRun()
    {
        SimHidBackend backend;
        const auto loader = backend.plug(SimHidDfuLoader::identity(ModelData::nearLinkLoaders().wireless));
        loader->failWrites(1);
        BurnCtrlHidDfu burner(loaderInfo(), "wireless");
        burner.InitBurnCmdByArray({{0, image(1)}});
        QSignalSpy finished(&burner, &BurnCtrlHidDfu::SignalBurnFileFinish);
        LogCapture quiet(LogCapture::Quiet);
        QCOMPARE(burner.Connect(), unsigned(BurnCtrlHidDfu::WriteFailed));
        QVERIFY(loader->writes().isEmpty());
        QCOMPARE(finished.size(), 0);
    }

    void loaderProductIds_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<unsigned short>("productId");
        const ModelData::NearLinkLoaders& ids = ModelData::nearLinkLoaders();
        QTest::newRow("cable") << "wired" << 4 << ids.wired;
        QTest::newRow("receiver") << "wireless" << 4 << ids.wireless;
        QTest::newRow("cable, chip 10") << "wired" << 10 << ids.wiredChip10;
        QTest::newRow("receiver, chip 10") << "wireless" << 10 << ids.wirelessChip10;
    }

    void loaderProductIds()
    {
        QFETCH(QString, connectType);
        QFETCH(int, chipType);
        QFETCH(unsigned short, productId);
        const BurnCtrlHidDfu burner({{"Vid", ModelData::VendorId}, {"ChipType", chipType}}, connectType);
        QCOMPARE(burner.loaderProductId(), productId);
    }
};

TAVIX_TEST_MAIN(TestHidDfuBurner)
#include "tst_hiddfuburner.moc"
