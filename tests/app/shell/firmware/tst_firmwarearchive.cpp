#include "TestMain.h"
#include "ZipArchive.h"

#include "shell/firmware/FirmwareArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Unpacking a downloaded firmware archive: what it writes, and that an
// archive reaching outside its folder writes nothing at all.
class tst_FirmwareArchive : public QObject
{
    Q_OBJECT

    QTemporaryDir root;

    QString target() const { return root.path() + "/fw/firmwareUpgrade/app"; }

private slots:
    void init()
    {
        QDir(root.path()).removeRecursively();
        QDir().mkpath(root.path());
    }

    void unpacksEveryEntryBelowTheFolder()
    {
        ZipArchive zip;
        zip.add("image.bin", "\x01\x02\x03");
        zip.add("nested/settings.dat", "x");
        const QString path = root.path() + "/app.zip";
        QVERIFY(zip.write(path));

        const QStringList files = FirmwareArchive::extract(path, target());
        QCOMPARE(files.size(), 2);
        QFile image(target() + "/image.bin");
        QVERIFY(image.open(QIODevice::ReadOnly));
        QCOMPARE(image.readAll(), QByteArray("\x01\x02\x03"));
        QVERIFY(QFile::exists(target() + "/nested/settings.dat"));
    }

    // One bad entry refuses the whole archive, the good ones included.
    void refusesArchivesLeavingTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("link");

        QTest::newRow("parent step") << "../x" << false;
        QTest::newRow("deep parent step") << "a/../../../x" << false;
        QTest::newRow("backslash parent step") << "..\\x" << false;
        QTest::newRow("absolute") << QString(root.path() + "/x") << false;
        QTest::newRow("drive letter") << "C:/x" << false;
        QTest::newRow("symbolic link") << "x" << true;
    }

    void refusesArchivesLeavingTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, link);
        ZipArchive zip;
        zip.add("good.bin", "good");
        if (link)
            zip.addLink(name, root.path());
        else
            zip.add(name, "escaped");
        const QString path = root.path() + "/evil.zip";
        QVERIFY(zip.write(path));

        QVERIFY(FirmwareArchive::extract(path, target()).isEmpty());
        QVERIFY(!QFile::exists(target() + "/good.bin"));
        QVERIFY(!QFile::exists(root.path() + "/fw/firmwareUpgrade/x"));
        QVERIFY(!QFile::exists(root.path() + "/x"));
    }

    void emptyOrBrokenArchivesGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray noEntries = ZipArchive().bytes();
        QVERIFY(noEntries.startsWith("PK"));
        QTest::newRow("no entries") << noEntries;
        QTest::newRow("not a zip") << QByteArray("PK\x03\x04 this is no archive");
        QTest::newRow("empty file") << QByteArray();
    }

    void emptyOrBrokenArchivesGiveNothing()
    {
        QFETCH(QByteArray, bytes);
        QFile file(root.path() + "/app.zip");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        QVERIFY(FirmwareArchive::extract(file.fileName(), target()).isEmpty());
        QVERIFY(!QDir(target()).exists() || QDir(target()).isEmpty());
    }
};

TAVIX_TEST_MAIN(tst_FirmwareArchive)
#include "tst_firmwarearchive.moc"
