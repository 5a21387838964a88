#include "Bytes.h"
#include "FirmwareFolder.h"
#include "LogCapture.h"
#include "TestMain.h"

#include "upgrade/nearlink/DfuImageLoader.h"

#include <cstdio>

namespace {

const QString Category = QStringLiteral("tavix.upgrade.nearlink");
const QString SuffixWarning = QStringLiteral("A valid DFU suffix will be required in a future dfu-util release");

} // namespace

// The burner loads each image's byte range from the package before sending
// it; a range the file does not hold loads nothing.
class TestDfuImageLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_package = m_folder.write(QStringLiteral("mouse.fwpkg"), Bytes::sequence(0x2000));
    }

    void loadsTheRange_data()
    {
        QTest::addColumn<uint>("offset");
        QTest::addColumn<uint>("length");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("size");
        QTest::newRow("one image") << 0x1000u << 0x200u << 0x1000 << 512;
        QTest::newRow("whole file") << 0u << 0u << 0 << 0x2000;
        QTest::newRow("up to the last byte") << 0x1F00u << 0x100u << 0x1F00 << 0x100;
    }

    void loadsTheRange()
    {
        QFETCH(uint, offset);
        QFETCH(uint, length);
        QFETCH(int, from);
        QFETCH(int, size);
        DfuImageLoader loader;
        QCOMPARE(loader.LoadFile(m_package, offset, length), int(DfuImageLoader::Loaded));
        QCOMPARE(loader.image().firmware, Bytes::sequence(0x2000).mid(from, size));
        QCOMPARE(loader.image().totalSize, qint64(size));
        QCOMPARE(loader.image().suffixLength, 0);
        QCOMPARE(loader.image().name, m_package.toUtf8());
    }

    // A failed load leaves nothing of the image loaded before it.
    void failedLoadsHoldNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<uint>("offset");
        QTest::addColumn<uint>("length");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("failure");
        const QString missing = m_folder.path(QStringLiteral("missing.fwpkg"));
        QTest::newRow("range past the end") << m_package << 0x1F00u << 0x200u << int(DfuImageLoader::ShortRead)
                                            << QStringLiteral("Could only read 256 of 512 bytes from ") + m_package;
        QTest::newRow("offset past the end") << m_package << 0x3000u << 16u << int(DfuImageLoader::ShortRead)
                                             << QStringLiteral("Could only read 0 of 16 bytes from ") + m_package;
        QTest::newRow("range beyond 4 GiB")
            << m_package << 0xFFFFFF00u << 0xFFFFFFF0u << int(DfuImageLoader::ShortRead)
            << QStringLiteral("Could only read 0 of 4294967280 bytes from ") + m_package;
        QTest::newRow("missing file") << missing << 0u << 0u << int(DfuImageLoader::CannotOpen)
                                      << QStringLiteral("Could not open file %1 for reading").arg(missing);
        QTest::newRow("no name") << QString() << 0u << 0u << int(DfuImageLoader::EmptyName) << QString();
    }

    void failedLoadsHoldNothing()
    {
        QFETCH(QString, path);
        QFETCH(uint, offset);
        QFETCH(uint, length);
        QFETCH(int, result);
        QFETCH(QString, failure);
        DfuImageLoader loader;
        QCOMPARE(loader.LoadFile(m_package, 0, 0x100), 0);
        LogCapture log(LogCapture::Quiet);
        QCOMPARE(loader.LoadFile(path, offset, length), result);
        QVERIFY(result != 0);
        QVERIFY(loader.image().firmware.isEmpty());
        QCOMPARE(loader.image().totalSize, qint64(0));
        QCOMPARE(log.texts(QtCriticalMsg, Category), failure.isEmpty() ? QStringList() : QStringList {failure});
    }

    // A recognised prefix is noted but stays part of what is sent.
    void prefixes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<uint>("prefixType");
        QTest::addColumn<int>("prefixLength");
        QTest::addColumn<uint>("loadAddress");
        const QByteArray payload = Bytes::sequence(24);
        QTest::newRow("first kind") << Bytes::of({0x01, 0x00, 0x02, 0x01}) + Bytes::le32(24) + payload << 1u << 8
                                    << 1024u * (2 + 256 * 1);
        QTest::newRow("first kind, wrong length")
            << Bytes::of({0x01, 0x00, 0x02, 0x01}) + Bytes::le32(23) + payload << 0u << 0 << 0u;
        QTest::newRow("second kind") << Bytes::of({0x5A, 0x7F}) + payload << 2u << 16 << 0u;
        QTest::newRow("second kind, file shorter than it")
            << Bytes::of({0x1A, 0x3F}) + Bytes::sequence(8) << 0u << 0 << 0u;
        QTest::newRow("shorter than any prefix") << Bytes::of({0x01, 0x00, 0x00}) << 0u << 0 << 0u;
    }

    void prefixes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(uint, prefixType);
        QFETCH(int, prefixLength);
        QFETCH(uint, loadAddress);
        const QString path = m_folder.write(QStringLiteral("prefixed.bin"), bytes);
        DfuImageLoader loader;
        QCOMPARE(loader.LoadFile(path, 0, 0), 0);
        QCOMPARE(loader.image().prefixType, prefixType);
        QCOMPARE(loader.image().prefixLength, prefixLength);
        QCOMPARE(loader.image().loadAddress, loadAddress);
        QCOMPARE(loader.image().firmware, bytes);
    }

    // An image shorter than a DFU suffix is only remarked on.
    void shortImageStillLoads()
    {
        LogCapture log(LogCapture::Quiet);
        DfuImageLoader loader;
        QCOMPARE(loader.LoadFile(m_package, 0, 10), 0);
        QCOMPARE(loader.image().totalSize, qint64(10));
        QCOMPARE(log.texts(QtDebugMsg, Category), QStringList {SuffixWarning});
        log.clear();
        QCOMPARE(loader.LoadFile(m_package, 0, 16), 0);
        QVERIFY(log.texts(QtDebugMsg, Category).isEmpty());
    }

    // "-" reads standard input to its end, block by block.
    void standardInput()
    {
        const QByteArray bytes = Bytes::sequence(70000);
        QVERIFY(std::freopen(QFile::encodeName(m_folder.write(QStringLiteral("stdin.bin"), bytes)).constData(), "rb",
                             stdin));
        DfuImageLoader loader;
        QCOMPARE(loader.LoadFile(QStringLiteral("-"), 0x1000, 0x10), 0);
        QCOMPARE(loader.image().firmware, bytes);
        QCOMPARE(loader.image().totalSize, qint64(bytes.size()));
    }

private:
    FirmwareFolder m_folder;
    QString m_package;
};

TAVIX_TEST_MAIN(TestDfuImageLoader)
#include "tst_dfuimageloader.moc"
