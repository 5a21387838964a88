#include "Bytes.h"
#include "FakeKeyProvider.h"
#include "FirmwareFolder.h"
#include "LogCapture.h"
#include "NearLinkPackage.h"
#include "TestMain.h"

#include "upgrade/nearlink/DataConvertor.h"
#include "upgrade/nearlink/Global.h"
#include "upgrade/nearlink/UKeyUtils.h"

#include <QDir>

namespace {

const QString Category = QStringLiteral("tavix.upgrade.nearlink");
const QString Unusable = QStringLiteral("Encrypted package cannot be decrypted: ");

struct Reading
{
    QCArray<BIN_INFO, BIN_INFO&> images;
    bool usable = false;
    bool encrypted = false;
    QStringList failures;
};

Reading readFile(const QString& path)
{
    LogCapture log(LogCapture::Quiet);
    Reading reading;
    QString name;
    ENCRYPT_BUFFER buffer;
    reading.usable = DataConvertor::AnalysMultifBin(path, reading.images, name, reading.encrypted, buffer);
    reading.failures = log.texts(QtCriticalMsg, Category);
    return reading;
}

} // namespace

// An encrypted package travels with its AES key in a key file beside it,
// encrypted for an RSA key in the keychain. The package body cannot be
// decrypted here, so such a package is refused, never burned as a raw image
// of its ciphertext.
class TestPackageKeys : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.reset(new FirmwareFolder);
        m_package = m_folder->write(QStringLiteral("mouse.fwpkg"), "ABCDE");
    }

    // The Linux keychain holds no such key.
    void linuxKeychainHasNoKey()
    {
        m_folder->write(QStringLiteral("x.produce.ciphertext"), Bytes::sequence(256));
        const Reading reading = readFile(m_package);
        QVERIFY(!reading.usable);
        QVERIFY(!reading.encrypted);
        QVERIFY(reading.images.isEmpty());
        QCOMPARE(reading.failures,
                 QStringList({QStringLiteral("SecItemCopyMatching failed: -25300"), Unusable + m_package}));
    }

    void everyFailingStepRefusesThePackage_data()
    {
        QTest::addColumn<int>("keyFileSize");
        QTest::addColumn<int>("findStatus");
        QTest::addColumn<int>("decryptStatus");
        QTest::addColumn<int>("plainSize");
        QTest::addColumn<QStringList>("failures");
        QTest::newRow("no key under the tag")
            << 256 << -25300 << 0 << 16 << QStringList {"SecItemCopyMatching failed: -25300"};
        QTest::newRow("key cannot open the block")
            << 256 << 0 << -50 << 16 << QStringList {"SecKeyDecrypt failed: -50"};
        QTest::newRow("plain longer than the block")
            << 256 << 0 << 0 << 300 << QStringList {"Decrypted data exceeds buffer size"};
        QTest::newRow("key opened, body cannot be") << 400 << 0 << 0 << 16 << QStringList();
        QTest::newRow("key file too short") << 255 << 0 << 0 << 16 << QStringList();
    }

    void everyFailingStepRefusesThePackage()
    {
        QFETCH(int, keyFileSize);
        QFETCH(int, findStatus);
        QFETCH(int, decryptStatus);
        QFETCH(int, plainSize);
        QFETCH(QStringList, failures);
        FakeKeyProvider keychain;
        keychain.findStatus = findStatus;
        keychain.decryptStatus = decryptStatus;
        keychain.plainKey = QByteArray(plainSize, 'k');
        m_folder->write(QStringLiteral("device.produce.ciphertext"), Bytes::sequence(keyFileSize));
        const Reading reading = readFile(m_package);
        QVERIFY(!reading.usable);
        QVERIFY(reading.images.isEmpty());
        QCOMPARE(reading.failures, failures << Unusable + m_package);
    }

    // The RSA block is the key file's first 256 bytes in reverse order.
    void keychainGetsTheReversedBlock()
    {
        FakeKeyProvider keychain;
        m_folder->write(QStringLiteral("x.produce.ciphertext"), Bytes::sequence(256) + "trailing bytes");
        readFile(m_package);
        QCOMPARE(keychain.tagsLookedUp, QList<QByteArray> {UKeyUtils::ApplicationTag});
        QCOMPARE(keychain.tagsLookedUp.first().size(), 18);
        QByteArray reversed = Bytes::sequence(256);
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(keychain.ciphers, QList<QByteArray> {reversed});
    }

    // Only a regular file whose complete suffix holds the mark, in the
    // package's own folder, is a key file; without one the file is a raw
    // image and the keychain is not asked.
    void whatCountsAsAKeyFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("isKey");
        QTest::newRow("mark in a longer suffix") << "a.b.produce.ciphertext.old"
                                                 << "file" << true;
        QTest::newRow("mark is the base name") << "produce.ciphertext"
                                               << "file" << false;
        QTest::newRow("upper case") << "x.PRODUCE.ciphertext"
                                    << "file" << false;
        QTest::newRow("link") << "x.produce.ciphertext"
                              << "link" << false;
        QTest::newRow("folder") << "x.produce.ciphertext"
                                << "folder" << false;
        QTest::newRow("hidden file") << ".x.produce.ciphertext"
                                     << "file" << true;
    }

    void whatCountsAsAKeyFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, isKey);
        FakeKeyProvider keychain;
        keychain.findStatus = KeyProvider::ItemNotFound;
        const QString path = m_folder->path(name);
        if (kind == QLatin1String("file")) {
            m_folder->write(name, Bytes::sequence(256));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(m_folder->write(QStringLiteral("elsewhere.bin"), Bytes::sequence(256)), path));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        const Reading reading = readFile(m_package);
        QCOMPARE(keychain.tagsLookedUp.size(), isKey ? 1 : 0);
        QCOMPARE(reading.usable, !isKey);
        QCOMPARE(reading.images.size(), isKey ? 0 : 1);
    }

    // A key file beside a plain package changes nothing.
    void plainPackageBesideAKeyFile()
    {
        FakeKeyProvider keychain;
        m_folder->write(QStringLiteral("x.produce.ciphertext"), Bytes::sequence(256));
        const QString package = m_folder->write(QStringLiteral("plain.fwpkg"), NearLinkPackage().add("app", 1).bytes());
        const Reading reading = readFile(package);
        QVERIFY(reading.usable);
        QCOMPARE(reading.images.size(), 1);
        QVERIFY(keychain.tagsLookedUp.isEmpty());
    }

    // The whole file, plus one zero byte; a failed read leaves no buffer.
    void readFileData()
    {
        QByteArray data;
        unsigned int length = 0;
        QCOMPARE(Global::ReadFileData(m_package, data, length), 6u);
        QCOMPARE(length, 6u);
        QCOMPARE(data, QByteArray("ABCDE\0", 6));

        LogCapture log(LogCapture::Quiet);
        const QString empty = m_folder->write(QStringLiteral("empty.bin"), QByteArray());
        for (const QString& path : {m_folder->path(QStringLiteral("missing")), QString(), empty}) {
            QCOMPARE(Global::ReadFileData(path, data, length), Global::ReadFailed);
            QVERIFY(data.isEmpty());
        }
        QCOMPARE(log.texts(QtCriticalMsg, Category).size(), 1);
        QVERIFY(log.texts(QtCriticalMsg, Category).first().startsWith(QStringLiteral("打开升级文件错误：Error:")));
    }

private:
    QScopedPointer<FirmwareFolder> m_folder;
    QString m_package;
};

TAVIX_TEST_MAIN(TestPackageKeys)
#include "tst_packagekeys.moc"
