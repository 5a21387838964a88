#include "FirmwareFolder.h"
#include "LogCapture.h"
#include "SimHidBackend.h"
#include "SimHidDfuLoader.h"
#include "SimNearLinkMouse.h"
#include "TestMain.h"

#include "upgrade/Checksums.h"
#include "upgrade/nearlink/BurnCtrlHidDfu.h"
#include "upgrade/nearlink/BurnFrame.h"
#include "upgrade/nearlink/Global.h"
#include "upgrade/nearlink/NearLinkTiming.h"

#include <QRegularExpression>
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

// The frames of the list, as bytes.
QList<QByteArray> framesOf(const BurnCtrlHidDfu& burner)
{
    QList<QByteArray> frames;
    for (const QString& text : burner.commands())
        frames.append(bytesOf(text));
    return frames;
}

QByteArray firstFrame(const BIN_INFO& info)
{
    BurnCtrlHidDfu burner(loaderInfo(), "wireless");
    burner.InitBurnCmdByArray({{0, info}});
    return framesOf(burner).first();
}

// A frame as its command and, for frames that place an image, its erase size.
QString commandAndErase(const QByteArray& frame)
{
    const QString command = QString::number(quint8(frame.at(6)), 16).toUpper();
    if (frame.size() < 24)
        return command;
    return command + QLatin1Char(' ') + QString::number(le32At(frame, 16), 16);
}

// A NearLink mouse already in its HID-DFU loader, and image files.
struct LoaderBench
{
    LoaderBench()
        : mouse(backend, QStringLiteral("Nimbra NL1"), QStringLiteral("wireless"))
    {
        mouse.useDfuLoader().enterLoaderNow();
    }

    // An image of its own file, burned at address.
    BIN_INFO imageFile(int type, const QByteArray& bytes, quint32 address)
    {
        BIN_INFO info;
        info.filePath = folder.write(QStringLiteral("image%1.bin").arg(address, 0, 16), bytes);
        info.fileIndex = QStringLiteral("0x0");
        info.fileSize = QString::number(bytes.size());
        info.burnAddr = QStringLiteral("0x") + QString::number(address, 16);
        info.eraseSize = QStringLiteral("0x1000");
        info.type = type;
        return info;
    }

    SimBootTarget& target() { return mouse.useDfuLoader(); }
    SimHidDfuLoader& loader() { return mouse.dfuLoader(); }

    SimHidBackend backend;
    SimNearLinkMouse mouse;
    FirmwareFolder folder;
};

QByteArray bytesFor(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(i * 13 + 5);
    return bytes;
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
        const QByteArray frame = firstFrame(image(type));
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
        QCOMPARE(le32At(firstFrame(image(1, 3000, given)), 16), sent);
    }

    void eraseModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("each image's area") << 0 << QStringList {"C3", "D2 3000", "4B 2000", "78 2000"};
        QTest::newRow("everything, once") << 1 << QStringList {"C3", "D2 ffffffff", "D2 0", "78 0"};
        QTest::newRow("nothing") << 2 << QStringList {"C3", "D2 0", "D2 0", "78 0"};
    }

    // The key-value image gets the key-value frame only in mode 0; in mode 1
    // the first frame that erases at all (not the OTP one) erases everything.
    void eraseModes()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, frames);
        BurnCtrlHidDfu burner(loaderInfo(), "wireless");
        burner.SetAutoBurnFlag(false);
        burner.SetEraseMode(mode);
        burner.InitBurnCmdByArray({{0, image(3, 16)}, {1, image(1, 3000, 0x2001)}, {2, image(2, 16)}, {3, image(6)}});
        QStringList built;
        for (const QByteArray& frame : framesOf(burner))
            built.append(commandAndErase(frame));
        QCOMPARE(built, frames);
    }

    // Only the loaders and one erase-all frame: the loader clears the flash
    // and stays, with nothing to start.
    void eraseOnlyList()
    {
        LoaderBench bench;
        bench.target().flash().write(0x8000, QByteArray(64, '\x5A'));
        BurnCtrlHidDfu burner(loaderInfo(), "wireless");
        burner.SetEraseOnly(true);
        burner.InitBurnCmdByArray({{0, bench.imageFile(0, bytesFor(64), 0x1000)},
                                   {1, bench.imageFile(1, bytesFor(3000), 0x2000)},
                                   {2, bench.imageFile(2, bytesFor(16), 0x3000)}});
        QCOMPARE(burner.commandKinds(), (QList<int> {3, 2}));
        const QByteArray eraseAll = framesOf(burner).last();
        QCOMPARE(eraseAll.size(), 24);
        QCOMPARE(eraseAll.mid(6, 2), QByteArray::fromHex("d22d"));
        QCOMPARE(eraseAll.mid(8, 14), QByteArray::fromHex("0000000000000000ffffffff00ff"));

        QSignalSpy finished(&burner, &BurnCtrlHidDfu::SignalBurnFileFinish);
        LogCapture quiet(LogCapture::Quiet);
        QCOMPARE(burner.Connect(), 0u);
        QCOMPARE(bench.loader().frames(), (QList<QByteArray> {eraseAll}));
        QVERIFY(bench.loader().chunkLengths().isEmpty());
        QVERIFY(bench.target().flash().isErased());
        QVERIFY(bench.target().inLoader());
        QCOMPARE(finished.size(), 1);
    }

    void endModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("no closing frame") << 0 << false;
        QTest::newRow("closing frame") << 1 << true;
        QTest::newRow("unknown mode") << 7 << false;
    }

    // Without the closing frame the loader keeps the images and stays; the
    // list still ends and says so.
    void endModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, restarts);
        LoaderBench bench;
        const QByteArray bytes = bytesFor(3000);
        BurnCtrlHidDfu burner(loaderInfo(), "wireless");
        burner.SetEndMode(mode);
        burner.InitBurnCmdByArray({{0, bench.imageFile(1, bytes, 0x2000)}});
        QSignalSpy finished(&burner, &BurnCtrlHidDfu::SignalBurnFileFinish);
        LogCapture quiet(LogCapture::Quiet);
        QCOMPARE(burner.Connect(), 0u);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(bench.loader().frames().size(), restarts ? 2 : 1);
        QCOMPARE(bench.target().flash().read(0x2000, bytes.size()), bytes);
        QCOMPARE(bench.target().inLoader(), !restarts);
        QCOMPARE(bench.target().flash().isValid(), restarts);
        QCOMPARE(burner.currentFile().sizeText, QStringLiteral("3000"));
        // The protocol object lives with the open loader; the loader took
        // only frames and chunks.
        QCOMPARE(bench.loader().refused(), 0);
        QVERIFY(burner.loaderProtocol());
        burner.cleanDevice();
        QVERIFY(!burner.loaderProtocol());
    }

    // Cancelled at the loader placeholder: not one frame goes, and the run
    // ends as cancelled, not done.
    void cancelledBetweenCommands()
    {
        LoaderBench bench;
        BurnCtrlHidDfu burner(loaderInfo(), "wireless");
        burner.InitBurnCmdByArray(
            {{0, bench.imageFile(0, bytesFor(64), 0x1000)}, {1, bench.imageFile(1, bytesFor(3000), 0x2000)}});
        connect(&burner, &BurnCtrlHidDfu::SignalSetProgressRange, &burner, [&burner] { burner.SetIsCancel(true); });
        QSignalSpy finished(&burner, &BurnCtrlHidDfu::SignalBurnFileFinish);
        LogCapture quiet(LogCapture::Quiet);
        QCOMPARE(burner.Connect(), unsigned(BurnCtrlHidDfu::Cancelled));
        QVERIFY(bench.loader().frames().isEmpty());
        QCOMPARE(finished.size(), 0);
    }

    // The package went away after the list was built.
    void imageFileGone()
    {
        LoaderBench bench;
        BurnCtrlHidDfu burner(loaderInfo(), "wireless");
        burner.InitBurnCmdByArray({{0, bench.imageFile(1, bytesFor(3000), 0x2000)}});
        burner.SetFilePath(0, bench.folder.path("gone.fwpkg"));
        QSignalSpy finished(&burner, &BurnCtrlHidDfu::SignalBurnFileFinish);
        LogCapture quiet(LogCapture::Quiet);
        QCOMPARE(burner.Connect(), unsigned(BurnCtrlHidDfu::FileMissing));
        QVERIFY(bench.loader().chunkLengths().isEmpty());
        QCOMPARE(finished.size(), 0);
    }

    void progress_data()
    {
        QTest::addColumn<bool>("withLoader");
        QTest::addColumn<int>("ranges");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("no loader: no range first") << false << 0 << QList<int> {11184, 22368, 32767};
        // A USB chip counts the loader, which is never sent: short of the top.
        QTest::newRow("loader counted, not sent") << true << 1 << QList<int> {0, 10950, 21901, 32082};
    }

    void progress()
    {
        QFETCH(bool, withLoader);
        QFETCH(int, ranges);
        QFETCH(QList<int>, values);
        LoaderBench bench;
        QMap<int, BIN_INFO> images;
        if (withLoader)
            images.insert(0, bench.imageFile(0, bytesFor(64), 0x1000));
        images.insert(images.size(), bench.imageFile(1, bytesFor(3000), 0x2000));
        BurnCtrlHidDfu burner(loaderInfo(), "wireless");
        burner.SetLoaderDfu(true);
        burner.InitBurnCmdByArray(images);
        QSignalSpy range(&burner, &BurnCtrlHidDfu::SignalSetProgressRange);
        QSignalSpy value(&burner, &BurnCtrlHidDfu::SignalSetProgressValue);
        LogCapture quiet(LogCapture::Quiet);
        QCOMPARE(burner.Connect(), 0u);
        QCOMPARE(range.size(), ranges);
        QList<int> sent;
        for (const QList<QVariant>& signal : qAsConst(value))
            sent.append(signal.first().toInt());
        QCOMPARE(sent, values);
    }

    void usbChips_data()
    {
        QTest::addColumn<int>("chipType");
        QTest::addColumn<bool>("usb");
        for (int chip : {10, 14, 20})
            QTest::addRow("chip %d", chip) << chip << true;
        for (int chip : {0, 4, 13, 21})
            QTest::addRow("chip %d", chip) << chip << false;
    }

    void usbChips()
    {
        QFETCH(int, chipType);
        QFETCH(bool, usb);
        QCOMPARE(Global::IsUSBType(chipType), usb);
    }

    void timerSettings_data()
    {
        QTest::addColumn<int>("chipTypeId");
        QTest::addColumn<int>("timerPlus");
        QTest::addColumn<int>("longMs");
        QTest::addColumn<int>("shortMs");
        QTest::newRow("default chip") << 3 << 2 << 30000 << 10000;
        QTest::newRow("slow chip") << 4 << 10 << 150000 << 50000;
    }

    void timerSettings()
    {
        QFETCH(int, chipTypeId);
        QFETCH(int, timerPlus);
        QFETCH(int, longMs);
        QFETCH(int, shortMs);
        Global::currentChipTypeId = chipTypeId;
        const int returned = Global::ReadCfgSub();
        const int plus = Global::timerPlus;
        QCOMPARE(returned, shortMs);
        QCOMPARE(plus, timerPlus);
        for (int timeout : {Global::timerIdWaitInterruptFlagTimeout, Global::timerIdWaitBurnStartCTimeout,
                            Global::timerIdWaitCommonTimeout, Global::timerIdWaitLongTimeout})
            QCOMPARE(timeout, longMs);
        QCOMPARE(Global::timerIdWaitShortTimeout, shortMs);
        QCOMPARE(Global::timerIdRetryTimeout, 500);
        QVERIFY(QRegularExpression("^_\\d{14}$").match(Global::dataTime).hasMatch());
    }

    void cleanup()
    {
        NearLinkTiming::setForTest(NearLinkTiming());
        Global::currentChipTypeId = 3;
        Global::ReadCfgSub();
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

    // A frame write refused or left unanswered ends the run with 0xFFFFFFFF
    // before any image byte is sent; the burner tells which it was.
    void failedExchangeEndsTheRun_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("fault");
        QTest::newRow("write refused") << false << int(BurnCtrlHidDfu::TransferFault::NotWritten);
        QTest::newRow("no answer") << true << int(BurnCtrlHidDfu::TransferFault::NotAnswered);
    }

    void failedExchangeEndsTheRun()
    {
        QFETCH(bool, silent);
        QFETCH(int, fault);
        NearLinkTiming timing;
        timing.answerTimeoutMs = 50;
        NearLinkTiming::setForTest(timing);
        SimHidBackend backend;
        const auto loader = backend.plug(SimHidDfuLoader::identity(ModelData::nearLinkLoaders().wireless));
        if (silent)
            loader->setHandler([](const QByteArray&) { return SimReply {}; });
        else
            loader->failWrites(1);
        BurnCtrlHidDfu burner(loaderInfo(), "wireless");
        burner.InitBurnCmdByArray({{0, image(1)}});
        QSignalSpy finished(&burner, &BurnCtrlHidDfu::SignalBurnFileFinish);
        LogCapture quiet(LogCapture::Quiet);
        QCOMPARE(burner.Connect(), 0xFFFFFFFFu);
        QCOMPARE(int(burner.transferFault()), fault);
        QCOMPARE(loader->writes().size(), silent ? 1 : 0);
        QCOMPARE(finished.size(), 0);
        NearLinkTiming::setForTest(NearLinkTiming());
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
