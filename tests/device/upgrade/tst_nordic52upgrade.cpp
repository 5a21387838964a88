#include "TestMain.h"

#include "FirmwareFolder.h"
#include "OpenedModel.h"
#include "SignalLog.h"
#include "SimBootTarget.h"
#include "SimSecureDfuLoader.h"
#include "core/ByteOrder.h"
#include "core/ModelData.h"
#include "platform/HidBackend.h"
#include "platform/SerialPortList.h"
#include "upgrade/FirmwareUpgradeNordic52.h"
#include "upgrade/Nordic52Timing.h"
#include "upgrade/SecureDfu.h"

namespace {

using ByteOrder::le32;

using Limits = SimSecureDfuLoader::Limits;

const QString Model = QStringLiteral("Rivel R1");
const QVariantMap Started {{"code", 1}, {"msg", "Successfully entered firmware upgrade mode."}};

// Bytes that SLIP must escape, among others.
QByteArray imageOf(int size)
{
    QByteArray image;
    for (int i = 0; i < size; ++i)
        image.append(char(i % 3 == 0 ? 0xC0 : i % 3 == 1 ? 0xDB : i));
    return image;
}

// An nRF52 mouse on its cable whose Secure DFU loader comes up on a serial
// port when the device is told to, and a device object opened on it.
struct Bench
{
    explicit Bench(Limits limits = Limits())
        : loader(target, ports, ModelData::VendorId, ModelData::nordic52BootLoaders().wired, limits)
    {
    }

    bool open() { return device.openAndWait(mouse.path()); }
    // Writes the package: the image and the init packet for it.
    void package(const QByteArray& image, const QString& imageName = "app/fw.bin",
                 const QString& initName = "app/fw.dat")
    {
        folder.write(imageName, image);
        folder.write(initName, SimSecureDfuLoader::initPacketFor(image));
    }
    QVariantMap upgrade() { return device.firmwareUpgrade(folder.path(QString()), -1, {}); }
    bool runningListed() const
    {
        return !HidBackend::instance()->enumerate(ModelData::VendorId, mouse.device->identity().productId).isEmpty();
    }
    QList<int> errorCodes() const
    {
        QList<int> codes;
        for (const QVariantList& error : log.arguments("error"))
            codes.append(error.at(0).toInt());
        return codes;
    }

    SimHidBackend backend;
    SimSerialPorts ports;
    SimModel mouse {backend, Model, QStringLiteral("wired")};
    SimBootTarget target {backend, mouse};
    SimSecureDfuLoader loader;
    ProbeDevice device {Model, QStringLiteral("wired")};
    FirmwareFolder folder;
    SignalLog log;
};

void watch(SignalLog& log, BaseDevice& device)
{
    log.watch(&device, &BaseDevice::emitSendUpdateProgress, "progress");
    log.watch(&device, &BaseDevice::emitUpdateDfuFinished, "finished");
    log.watch(&device, &BaseDevice::updateError, "error");
}

enum class Fault { WrongChecksum, ChecksumRefused, CreateRefused, SmallMtu, NoObjectSize, Silent, PortClosed };

} // namespace

Q_DECLARE_METATYPE(Fault)

// The nRF52 upgrader against a simulated Secure DFU loader on a serial
// port: the device leaves for its loader, the package goes over as the init
// packet and the image's data objects, and the chip restarts into the new
// image only once every object checked out.
class TestNordic52Upgrade : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Nordic52Timing timing;
        timing.startPauseMs = timing.lastObjectPauseMs = 10;
        timing.requestTimeoutMs = 1000;
        Nordic52Timing::setForTest(timing);
    }
    void cleanup() { Nordic52Timing::setForTest({}); }

    void upgrades_data()
    {
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<int>("mtu");
        QTest::addColumn<int>("objectSize");
        QTest::addColumn<QList<int>>("objects");
        // 1 after the init packet; 100 once the last object is sent, then its share.
        QTest::addColumn<QList<int>>("progress");
        QTest::newRow("short last object")
            << 300 << 23 << 128 << QList<int> {128, 128, 44} << QList<int> {1, 42, 85, 100, 100};
        QTest::newRow("exact multiple") << 256 << 23 << 128 << QList<int> {128, 128} << QList<int> {1, 50, 100, 100};
        QTest::newRow("shorter than one object") << 50 << 131 << 4096 << QList<int> {50} << QList<int> {1, 100, 100};
    }

    // Frames 02 00 00, 07, 06 01, 01 01 len, 08 + init packet, 03, 04, 06 02,
    // then per object 01 02 size, its writes, 03, 04; one end; the chip back
    // with the image.
    void upgrades()
    {
        QFETCH(int, imageSize);
        QFETCH(int, mtu);
        QFETCH(int, objectSize);
        QFETCH(QList<int>, objects);
        QFETCH(QList<int>, progress);
        Bench bench({mtu, 256, quint16(objectSize)});
        watch(bench.log, bench.device);
        QVERIFY(bench.open());
        const QByteArray image = imageOf(imageSize);
        const QByteArray init = SimSecureDfuLoader::initPacketFor(image);
        bench.package(image);

        QCOMPARE(bench.upgrade(), Started);
        QTRY_COMPARE(bench.log.count("finished"), 1);
        QCOMPARE(bench.log.count("error"), 0);
        QCOMPARE(bench.target.flash().image(), image);
        QVERIFY(bench.target.flash().isValid());
        QTRY_VERIFY(bench.runningListed());
        QVERIFY(SerialPortList::available().isEmpty());

        // Write frames carry at most (mtu - 1) / 2 - 1 bytes, the init packet's too.
        const int chunk = (mtu - 1) / 2 - 1;
        const QList<QByteArray> frames = bench.loader.frames();
        const int initWrites = (init.size() + chunk - 1) / chunk;
        QCOMPARE(frames.mid(0, 4), (QList<QByteArray> {QByteArray::fromHex("020000"), QByteArray::fromHex("07"),
                                                        QByteArray::fromHex("0601"),
                                                        QByteArray::fromHex("0101") + le32(init.size())}));
        QCOMPARE(frames.mid(4 + initWrites, 3), (QList<QByteArray> {QByteArray::fromHex("03"), QByteArray::fromHex("04"),
                                                                    QByteArray::fromHex("0602")}));
        QList<int> created;
        QByteArray initWritten;
        QByteArray written;
        for (const QByteArray& frame : frames) {
            if (frame.startsWith(QByteArray::fromHex("0102")))
                created.append(int(quint8(frame.at(2)) | quint8(frame.at(3)) << 8));
            if (frame.at(0) != SecureDfu::WriteObject)
                continue;
            QVERIFY(frame.size() - 1 <= chunk);
            (created.isEmpty() ? initWritten : written) += frame.mid(1);
        }
        QCOMPARE(initWritten, init);
        // An init packet that fits goes as one frame of its SLIP form.
        if (init.size() <= chunk)
            QCOMPARE(bench.loader.rawFrames().at(4), char(SecureDfu::WriteObject) + SecureDfu::slipEncode(init));
        QCOMPARE(created, objects);
        QCOMPARE(written, image);
        QCOMPARE(bench.loader.opcodes().count(SecureDfu::ExecuteObject), 1 + objects.size());
        QCOMPARE(bench.loader.opcodes().last(), int(SecureDfu::ExecuteObject));
        // C0 and DB travel escaped; the end byte closes every frame.
        int escapes = 0;
        for (const QByteArray& raw : bench.loader.rawFrames()) {
            QVERIFY(raw.endsWith(char(0xC0)));
            QCOMPARE(raw.count(char(0xC0)), 1);
            QVERIFY(raw.size() <= mtu);
            escapes += raw.count(QByteArray::fromHex("dbdc")) + raw.count(QByteArray::fromHex("dbdd"));
        }
        QVERIFY(escapes >= image.count(char(0xC0)) + image.count(char(0xDB)));
        QList<int> reported;
        for (const QVariantList& arguments : bench.log.arguments("progress"))
            reported.append(arguments.first().toInt());
        QCOMPARE(reported, progress);
    }

    // The upgrader's own checksums and SLIP are the shared ones: check values,
    // a CRC continued over two pieces, escapes both ways.
    void checksumsAndSlip()
    {
        const QByteArray check("123456789");
        QCOMPARE(FirmwareUpgradeNordic52::crc32(check), 0xCBF43926u);
        QCOMPARE(FirmwareUpgradeNordic52::binascii_crc32(check), 0xCBF43926u);
        QCOMPARE(FirmwareUpgradeNordic52::crc32(check.mid(4), FirmwareUpgradeNordic52::crc32(check.left(4))),
                 0xCBF43926u);
        QCOMPARE(FirmwareUpgradeNordic52::binascii_crc32(check.mid(4),
                                                         FirmwareUpgradeNordic52::binascii_crc32(check.left(4))),
                 0xCBF43926u);
        QCOMPARE(FirmwareUpgradeNordic52::crc16(check, 0, check.size(), 0x1021, 0, true), quint16(0x31C3));
        QCOMPARE(FirmwareUpgradeNordic52::crc16("x" + check + "y", 1, 10, 0x1021, 0, true), quint16(0x31C3));
        const QByteArray raw = QByteArray::fromHex("01c0db02");
        const QByteArray slip = QByteArray::fromHex("01dbdcdbdd02c0");
        QCOMPARE(FirmwareUpgradeNordic52::slipChangeData(raw), slip);
        QCOMPARE(FirmwareUpgradeNordic52::dataChangeSlip(slip), raw);
    }

    // The init packet and the image by suffix: "bin.dat" is the init packet.
    void packageFiles_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("read");
        QTest::newRow("image and init packet") << QStringList {"fw.bin", "fw.dat"} << true;
        QTest::newRow("suffixes in any case") << QStringList {"fw.BIN", "fw.Dat"} << true;
        QTest::newRow("bin.dat is the init packet") << QStringList {"image.img.bin", "bin.dat"} << true;
        QTest::newRow("two images") << QStringList {"a.bin", "b.bin"} << false;
        QTest::newRow("other suffix") << QStringList {"fw.bin", "fw.hex"} << false;
        QTest::newRow("third file") << QStringList {"fw.bin", "fw.dat", "notes.txt"} << false;
        QTest::newRow("image alone") << QStringList {"fw.bin"} << false;
        QTest::newRow("empty init packet") << QStringList {"fw.bin", "empty.dat"} << false;
    }

    void packageFiles()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, read);
        FirmwareFolder folder;
        for (const QString& name : names)
            folder.write(name, name.startsWith("empty") ? QByteArray() : name.toLatin1());
        FirmwareUpgradeNordic52 upgrader({}, "wired");
        QCOMPARE(upgrader.readBinFile(folder.path(QString())), read);
    }

    // Nothing on the ports: 2002, and the upgrade did not start.
    void noLoaderPort()
    {
        SimSerialPorts ports;
        FirmwareFolder folder;
        FirmwareUpgradeNordic52 upgrader({}, "wired");
        upgrader.imagePaths.insert("binPath", folder.path(QString()));
        SignalLog log;
        log.watch<FirmwareUpgrade>(&upgrader, &FirmwareUpgrade::updateError, "error");
        QVERIFY(!upgrader.updateFirmware(ModelData::VendorId, 0x6FA0, 0x6FA1));
        QCOMPARE(log.arguments("error"), (QList<QVariantList> {{2002, "Open Bootloader SearialPort Fail!"}}));
    }

    void failures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Whether the failure came at a check, and after the image's first
        // object was written.
        QTest::addColumn<bool>("atCheck");
        QTest::addColumn<bool>("imageWritten");
        QTest::newRow("CRC mismatch") << Fault::WrongChecksum << 1019 << "CRC Verification error!" << true << true;
        QTest::newRow("checksum refused") << Fault::ChecksumRefused << 1018 << "update return error!" << true << false;
        QTest::newRow("create refused") << Fault::CreateRefused << 1018 << "update return error!" << false << false;
        QTest::newRow("MTU too small") << Fault::SmallMtu << 1018 << "Bootloader MTU too small: 4" << false << false;
        QTest::newRow("object size 0") << Fault::NoObjectSize << 1018 << "Bootloader object size is 0!" << false
                                       << false;
        QTest::newRow("silent loader") << Fault::Silent << 2003
                                       << "Bootloader serial port error: Response timeout after 1000ms" << false
                                       << false;
        QTest::newRow("port closed mid-object") << Fault::PortClosed << 2003 << "Bootloader serial port error: "
                                                << false << true;
    }

    // One error and no end; a failed check executes nothing; the chip stays
    // in its loader, without a valid image once the image was being written.
    void failures()
    {
        QFETCH(Fault, fault);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(bool, atCheck);
        QFETCH(bool, imageWritten);
        Bench bench({fault == Fault::SmallMtu ? 4 : 23, 256, quint16(fault == Fault::NoObjectSize ? 0 : 64)});
        watch(bench.log, bench.device);
        QVERIFY(bench.open());
        bench.package(imageOf(200));
        switch (fault) {
        case Fault::WrongChecksum:
            bench.target.flash().setWrongChecksum(true);
            break;
        case Fault::ChecksumRefused:
            bench.loader.answerNextWith(SecureDfu::CalculateChecksum, 0x0A);
            break;
        case Fault::CreateRefused:
            bench.loader.answerNextWith(SecureDfu::CreateObject, 0x04);
            break;
        case Fault::Silent:
            bench.target.silenceLoader();
            break;
        case Fault::PortClosed:
            // Up to two of the first data object's writes.
            bench.target.unplugLoaderAfter(12);
            break;
        case Fault::SmallMtu:
        case Fault::NoObjectSize:
            break;
        }
        QCOMPARE(bench.upgrade(), Started);
        QTRY_COMPARE(bench.errorCodes(), QList<int> {code});
        QVERIFY(bench.log.arguments("error").first().at(1).toString().startsWith(message));
        QTest::qWait(50);
        QCOMPARE(bench.log.count("finished"), 0);
        QCOMPARE(bench.errorCodes(), QList<int> {code});
        const QList<int> opcodes = bench.loader.opcodes();
        if (atCheck)
            QCOMPARE(opcodes.last(), int(SecureDfu::CalculateChecksum));
        QCOMPARE(bench.target.flash().isValid(), !imageWritten);
        QVERIFY(!bench.runningListed());
    }

    // After a failed run the loader is still there: a second upgrade finds
    // it and completes.
    void recoversAfterFailedRun()
    {
        Bench bench({23, 256, 64});
        watch(bench.log, bench.device);
        QVERIFY(bench.open());
        const QByteArray image = imageOf(150);
        bench.package(image);
        bench.target.flash().setWrongChecksum(true);
        QCOMPARE(bench.upgrade(), Started);
        QTRY_COMPARE(bench.errorCodes(), QList<int> {1019});
        QVERIFY(!bench.target.loaderPort().isEmpty());

        bench.target.flash().setWrongChecksum(false);
        QCOMPARE(bench.upgrade(), Started);
        QTRY_COMPARE(bench.log.count("finished"), 1);
        QCOMPARE(bench.target.flash().image(), image);
        QVERIFY(bench.target.flash().isValid());
        QTRY_VERIFY(bench.runningListed());
    }
};

TAVIX_TEST_MAIN(TestNordic52Upgrade)
#include "tst_nordic52upgrade.moc"
