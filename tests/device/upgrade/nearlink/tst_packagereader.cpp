#include "Bytes.h"
#include "FirmwareFolder.h"
#include "LogCapture.h"
#include "NearLinkPackage.h"
#include "TestMain.h"

#include "upgrade/nearlink/DataConvertor.h"

#include <QDir>

namespace {

const QString Category = QStringLiteral("tavix.upgrade.nearlink");

// What one read of a file gave.
struct Reading
{
    QCArray<BIN_INFO, BIN_INFO&> images;
    bool usable = false;
    bool encrypted = false;
    QString packageName;
    QStringList failures;
};

Reading readFile(const QString& path, const QCArray<BIN_INFO, BIN_INFO&>& before = {})
{
    LogCapture log(LogCapture::Quiet);
    Reading reading;
    reading.images = before;
    ENCRYPT_BUFFER buffer;
    reading.usable =
        DataConvertor::AnalysMultifBin(path, reading.images, reading.packageName, reading.encrypted, buffer);
    reading.failures = log.texts(QtCriticalMsg, Category);
    return reading;
}

QStringList namesOf(const QCArray<BIN_INFO, BIN_INFO&>& images)
{
    QStringList names;
    for (const BIN_INFO& image : images)
        names.append(image.imageName);
    return names;
}

BIN_INFO loader(const QString& name)
{
    BIN_INFO image;
    image.imageName = name;
    image.type = 0;
    return image;
}

} // namespace

// NearLink firmware packages read into image records: both header layouts,
// the order of loaders, and what happens to files that are damaged or not
// packages at all.
class TestPackageReader : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_folder.isValid()); }

    void classicPackageListsLoadersFirst()
    {
        const NearLinkPackage package =
            NearLinkPackage().add("app", 1, QByteArray(3000, 'a')).add("loader-1", 0).add("kv", 2).add("loader-2", 0);
        const QString path = m_folder.write(QStringLiteral("mouse.fwpkg"), package.bytes());
        const Reading reading = readFile(path);
        QVERIFY(reading.usable);
        QVERIFY(reading.failures.isEmpty());
        QVERIFY(!reading.encrypted);
        QCOMPARE(namesOf(reading.images), QStringList({"loader-2", "loader-1", "app", "kv"}));
        const BIN_INFO& app = reading.images.at(2);
        QCOMPARE(app.filePath, path);
        QCOMPARE(app.fileIndex, QStringLiteral("0x") + QString::number(package.offsetOf(0), 16));
        QCOMPARE(app.fileSize, QStringLiteral("0xbb8"));
        QCOMPARE(app.GetFileSize(), 3000u);
        QCOMPARE(app.burnAddr, QStringLiteral("0x1000"));
        QCOMPARE(app.eraseSize, QStringLiteral("0x2000"));
        QCOMPARE(app.type, 1);
        QCOMPARE(reading.images.at(3).type, 2);
    }

    void offsetsAreLowerCaseHexText()
    {
        const NearLinkPackage package = NearLinkPackage().add("app", 1).placeImagesAt(4096);
        const Reading reading = readFile(m_folder.write(QStringLiteral("a.fwpkg"), package.bytes()));
        QCOMPARE(reading.images.size(), 1);
        QCOMPARE(reading.images.at(0).fileIndex, QStringLiteral("0x1000"));
        QCOMPARE(reading.images.at(0).GetFileIndex(), 4096u);
    }

    // Type 16 never enters the array; types that are only listed do.
    void typeSixteenIsDropped()
    {
        const NearLinkPackage package = NearLinkPackage().add("a", 16).add("b", 13).add("c", 17).add("d", 32);
        const Reading reading = readFile(m_folder.write(QStringLiteral("a.fwpkg"), package.bytes()));
        QCOMPARE(namesOf(reading.images), QStringList({"b", "c", "d"}));
    }

    void newLayoutNamesThePackage()
    {
        const QByteArray longName(300, 'n');
        const NearLinkPackage package =
            NearLinkPackage(NearLinkPackage::New, "Pellix firmware 2.1").add("flash\xC3\xA9", 0).add(longName, 1);
        const Reading reading = readFile(m_folder.write(QStringLiteral("a.fwpkg"), package.bytes()));
        QVERIFY(reading.usable);
        QCOMPARE(reading.packageName, QStringLiteral("Pellix firmware 2.1"));
        QCOMPARE(reading.images.at(0).imageName, QString::fromUtf8("flash\xC3\xA9"));
        QCOMPARE(reading.images.at(1).imageName, QString(259, QLatin1Char('n')));
    }

    // The name field's last byte always ends the name.
    void classicNameWithoutNulIsCut()
    {
        const NearLinkPackage package = NearLinkPackage().add(QByteArray(32, 'x'), 1);
        const Reading reading = readFile(m_folder.write(QStringLiteral("a.fwpkg"), package.bytes()));
        QCOMPARE(reading.images.at(0).imageName, QString(31, QLatin1Char('x')));
    }

    // Loaders are counted in the whole array, images of earlier reads too;
    // they all stay.
    void threeLoadersAreReported_data()
    {
        QTest::addColumn<int>("loadersBefore");
        QTest::addColumn<int>("loadersInPackage");
        QTest::addColumn<bool>("reported");
        QTest::newRow("two") << 0 << 2 << false;
        QTest::newRow("three") << 0 << 3 << true;
        QTest::newRow("two before, one added") << 2 << 1 << true;
    }

    void threeLoadersAreReported()
    {
        QFETCH(int, loadersBefore);
        QFETCH(int, loadersInPackage);
        QFETCH(bool, reported);
        QCArray<BIN_INFO, BIN_INFO&> before;
        for (int i = 0; i < loadersBefore; ++i)
            before.append(loader(QStringLiteral("earlier")));
        NearLinkPackage package;
        for (int i = 0; i < loadersInPackage; ++i)
            package.add("loader", 0);
        const Reading reading = readFile(m_folder.write(QStringLiteral("a.fwpkg"), package.bytes()), before);
        QVERIFY(reading.usable);
        QCOMPARE(reading.images.size(), loadersBefore + loadersInPackage);
        QCOMPARE(reading.failures.contains(QStringLiteral("Too many loader, burn will be fail.")), reported);
    }

    // A damaged header or table adds nothing, and the file is not taken
    // for a raw image either.
    void damagedPackagesAddNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("failure");
        const NearLinkPackage classic = NearLinkPackage().add("loader", 0).add("app", 1);
        QByteArray badCrc = classic.bytes();
        badCrc[4] = char(badCrc.at(4) ^ 0x01);
        QTest::newRow("header CRC") << badCrc << "Crc error.";
        const NearLinkPackage newLayout = NearLinkPackage(NearLinkPackage::New, "p").add("app", 1);
        QByteArray badNewCrc = newLayout.bytes();
        badNewCrc[100] = char(badNewCrc.at(100) ^ 0x01);
        QTest::newRow("new header CRC") << badNewCrc << "Crc error.";
        QTest::newRow("table longer than the file")
            << classic.bytes().left(classic.tableEnd() - 1) << "Too many image.";
        QTest::newRow("new table longer than the file")
            << newLayout.bytes().left(newLayout.tableEnd() - 1) << "Too many image.";
        QTest::newRow("new header cut short") << newLayout.bytes().left(40) << "Too many image.";
        QByteArray many = classic.bytes();
        many[6] = char(0x00);
        many[7] = char(0x01);
        many.append(QByteArray(52 * 256, '\0'));
        QTest::newRow("256 images") << many << "Too many image.";
        QByteArray huge = classic.bytes();
        huge[6] = char(0xFE);
        huge[7] = char(0xFF);
        QTest::newRow("count 0xFFFE") << huge << "Too many image.";
    }

    void damagedPackagesAddNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, failure);
        const Reading reading = readFile(m_folder.write(QStringLiteral("a.fwpkg"), bytes));
        QVERIFY(!reading.usable);
        QVERIFY(reading.images.isEmpty());
        QCOMPARE(reading.failures, QStringList {failure});
    }

    void emptyPackageAddsNothingQuietly()
    {
        const Reading reading = readFile(m_folder.write(QStringLiteral("a.fwpkg"), NearLinkPackage().bytes()));
        QVERIFY(reading.usable);
        QVERIFY(reading.images.isEmpty());
        QVERIFY(reading.failures.isEmpty());
    }

    // Without a package header (and without a key file beside it) the
    // whole file is one image burned at address 0.
    void otherFilesAreOneRawImage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("size");
        QTest::newRow("five bytes") << QByteArray("ABCDE") << "5";
        QByteArray notPackage = NearLinkPackage().add("app", 1).bytes();
        notPackage[6] = char(0xFF);
        notPackage[7] = char(0xFF);
        QTest::newRow("count 0xFFFF") << notPackage << QString::number(notPackage.size());
        QTest::newRow("magic only") << QByteArray::fromHex("DFADBEEF") << "4";
    }

    void otherFilesAreOneRawImage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, size);
        const QString path = m_folder.write(QStringLiteral("raw.bin"), bytes);
        const Reading reading = readFile(path);
        QVERIFY(reading.usable);
        QVERIFY(reading.failures.isEmpty());
        QCOMPARE(reading.images.size(), 1);
        const BIN_INFO& image = reading.images.at(0);
        QCOMPARE(image.filePath, path);
        QCOMPARE(image.imageName, QString());
        QCOMPARE(image.fileIndex, QStringLiteral("0"));
        QCOMPARE(image.fileSize, size);
        QCOMPARE(image.burnAddr, QStringLiteral("0"));
        QCOMPARE(image.eraseSize, QStringLiteral("0x200000"));
        QCOMPARE(image.type, 1);
    }

    // Only a regular file is a package.
    void onlyRegularFilesAreRead()
    {
        const QString target = m_folder.write(QStringLiteral("real.fwpkg"), NearLinkPackage().add("app", 1).bytes());
        const QString link = m_folder.path(QStringLiteral("link.fwpkg"));
        QVERIFY(QFile::link(target, link));
        const QString folder = m_folder.path(QStringLiteral("folder.fwpkg"));
        QVERIFY(QDir().mkpath(folder));
        for (const QString& path : {link, folder, m_folder.path(QStringLiteral("missing.fwpkg")), QString()}) {
            const Reading reading = readFile(path);
            QVERIFY2(!reading.usable, qPrintable(path));
            QVERIFY(reading.images.isEmpty());
        }
    }

    // A loader names its chip at the place its head points to, or fits the
    // two default chips when it points nowhere.
    void loaderFitsItsChip()
    {
        QByteArray pointing(28, '\0');
        pointing.replace(24, 4, Bytes::le32(28));
        QByteArray info(48, '\0');
        info[44] = char(0x21);
        const NearLinkPackage package =
            NearLinkPackage().add("named", 0, pointing + info).add("default", 0, QByteArray(28, '\0')).add("app", 1);
        const Reading reading = readFile(m_folder.write(QStringLiteral("loaders.fwpkg"), package.bytes()));
        QCOMPARE(namesOf(reading.images), QStringList({"default", "named", "app"}));
        const BIN_INFO& defaultLoader = reading.images.at(0);
        const BIN_INFO& named = reading.images.at(1);
        QVERIFY(DataConvertor::CheckLoader(named, 0x21));
        QVERIFY(!DataConvertor::CheckLoader(named, 0x22));
        QVERIFY(DataConvertor::CheckLoader(defaultLoader, 0) && DataConvertor::CheckLoader(defaultLoader, 66));
        QVERIFY(!DataConvertor::CheckLoader(defaultLoader, 0x21));
        QVERIFY(!DataConvertor::CheckLoader(reading.images.at(2), 0));
    }

    // A decrypted package held in memory is read the same way; bytes
    // without a header are one raw image of the buffer's length.
    void bufferForm()
    {
        const QString path = m_folder.path(QStringLiteral("held.fwpkg"));
        const QByteArray package = NearLinkPackage(NearLinkPackage::New, "held").add("app", 1).add("ldr", 0).bytes();
        ENCRYPT_BUFFER buffer {quint32(package.size() + 1), package + '\0'};
        QCArray<BIN_INFO, BIN_INFO&> images;
        QString name;
        QVERIFY(DataConvertor::AnalysMultifBin(path, images, name, buffer));
        QCOMPARE(namesOf(images), QStringList({"ldr", "app"}));
        QCOMPARE(name, QStringLiteral("held"));
        QCOMPARE(images.at(1).filePath, path);

        buffer = {7, QByteArray("rawdat\0", 7)};
        QVERIFY(DataConvertor::AnalysMultifBin(path, images, name, buffer));
        QCOMPARE(images.size(), 3);
        QCOMPARE(images.at(2).fileSize, QStringLiteral("7"));
    }

private:
    FirmwareFolder m_folder;
};

TAVIX_TEST_MAIN(TestPackageReader)
#include "tst_packagereader.moc"
