#include "FileSizeLimit.h"
#include "LocalHttpServer.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "shell/BuildConstants.h"
#include "shell/http/HttpDownload.h"

#include <QDirIterator>
#include <QSignalSpy>

#include <memory>

using Response = LocalHttpServer::Response;

class TestHttpDownload : public QObject
{
    Q_OBJECT

private:
    LocalHttpServer server;
    std::unique_ptr<TestAppEnvironment> env;
    const QByteArray installer = QByteArray(2048, 'i');

    QString folder() const { return HttpDownload::downloadRoot() + "/" + AISortwarePath; }

    QStringList filesBelowConfig() const
    {
        QStringList files;
        QDirIterator it(env->configLocation(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(env->configLocation()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        server.on("/ai/Assistant.dmg", Response::ok(installer));
        server.on("/ai/Other.dmg", Response::ok("other"));
        // What a hostile server serves for ".." and encoded separators.
        server.on("/ai/../../escape.bin", Response::ok("escaped"));
        server.on("/ai/Missing.dmg", Response::status(404));
        server.on("/ai/Slow.dmg", Response::ok(installer).paced(256, 100));
    }

    void init() { env = std::make_unique<TestAppEnvironment>(); }
    void cleanup() { env.reset(); }

    void outcomes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("emitted"); // "S" finished, "E" error, in order
        QTest::addColumn<QStringList>("files");
        QTest::newRow("success replaces the older download")
            << "/ai/Assistant.dmg" << false << "S" << QStringList {"downloads/aiSortware/Assistant.dmg"};
        QTest::newRow("error keeps the folder as it was")
            << "/ai/Missing.dmg" << false << "SE" << QStringList {"downloads/aiSortware/Other.dmg"};
        QTest::newRow("cancel leaves no partial file")
            << "/ai/Slow.dmg" << true << "S" << QStringList {"downloads/aiSortware/Other.dmg"};
    }

    void outcomes()
    {
        QFETCH(QString, path);
        QFETCH(bool, cancel);
        QFETCH(QString, emitted);
        QFETCH(QStringList, files);
        HttpDownload download;
        QString seen;
        connect(&download, &HttpDownload::sig_SortFinished, this, [&] { seen += "S"; });
        connect(&download, &HttpDownload::sig_DownloadError, this, [&] { seen += "E"; });
        QVERIFY(download.downloadFile(server.url("/ai/Other.dmg"), AISortwarePath));
        QTRY_COMPARE(seen, QString("S"));
        seen.clear();

        QVERIFY(download.downloadFile(server.url(path), AISortwarePath));
        if (cancel) {
            QSignalSpy progress(&download, &HttpDownload::sig_SaveProcess);
            QVERIFY(progress.wait());
            download.cancelDownload();
        }
        QTRY_VERIFY(!seen.isEmpty());
        QTest::qWait(100);

        QCOMPARE(seen, emitted);
        QCOMPARE(filesBelowConfig(), files);
    }

    // The whole body fits the save file's buffer, so only its commit meets
    // the full disk: an error, and the older download stays.
    void fullDiskIsAnError()
    {
        HttpDownload download;
        QSignalSpy finished(&download, &HttpDownload::sig_SortFinished);
        QSignalSpy failed(&download, &HttpDownload::sig_DownloadError);
        QVERIFY(download.downloadFile(server.url("/ai/Other.dmg"), AISortwarePath));
        QTRY_COMPARE(finished.count(), 1);
        {
            FileSizeLimit limit(100);
            QVERIFY(download.downloadFile(server.url("/ai/Assistant.dmg"), AISortwarePath));
            QTRY_COMPARE(failed.count(), 1);
        }
        QCOMPARE(filesBelowConfig(), QStringList {"downloads/aiSortware/Other.dmg"});
        QCOMPARE(readFile(folder() + "/Other.dmg"), QByteArray("other"));
    }

    void urlGetsTimeStampInItsQuery()
    {
        HttpDownload download;
        QSignalSpy finished(&download, &HttpDownload::sig_SortFinished);
        QVERIFY(download.downloadFile(server.url("/ai/Assistant.dmg?channel=beta"), AISortwarePath));
        QVERIFY(finished.wait());
        const LocalHttpServer::Request sent = server.lastRequest();
        QCOMPARE(sent.query.queryItemValue("channel"), QString("beta"));
        QVERIFY(sent.query.queryItemValue("t").toLongLong() > 0);
        QCOMPARE(download.localFilePath(), folder() + "/Assistant.dmg");
        QCOMPARE(readFile(download.localFilePath()), installer);
    }

    void namesStayInsideTheFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("encoded slashes") << "/ai/..%2F..%2Fescape.bin" << AISortwarePath
                                         << QStringList {"downloads/aiSortware/escape.bin"};
        QTest::newRow("encoded backslashes") << "/ai/..%5C..%5Cescape.bin" << AISortwarePath << QStringList();
        QTest::newRow("encoded dot dot") << "/ai/%2E%2E" << AISortwarePath << QStringList();
        QTest::newRow("no file name") << "/ai/" << AISortwarePath << QStringList();
        QTest::newRow("empty folder name") << "/ai/Assistant.dmg"
                                           << "" << QStringList();
        QTest::newRow("climbing folder name") << "/ai/Assistant.dmg"
                                              << "../x" << QStringList();
    }

    void namesStayInsideTheFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, folderName);
        QFETCH(QStringList, files);
        HttpDownload download;
        QSignalSpy finished(&download, &HttpDownload::sig_SortFinished);
        QCOMPARE(download.downloadFile(server.url(path), folderName), !files.isEmpty());
        if (!files.isEmpty())
            QVERIFY(finished.wait());
        QTest::qWait(50);
        QCOMPARE(filesBelowConfig(), files);
        QVERIFY(!QFile::exists(QFileInfo(env->configLocation()).absolutePath() + "/escape.bin"));
    }

    void onlyTheWebIsRead_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("bare path") << "/etc/hostname";
        QTest::newRow("file") << "file:///etc/hostname";
        QTest::newRow("qrc") << "qrc:/Image/Log/prompt_error.svg";
        QTest::newRow("ftp") << "ftp://127.0.0.1/Assistant.dmg";
    }

    void onlyTheWebIsRead()
    {
        QFETCH(QString, url);
        HttpDownload download;
        QSignalSpy finished(&download, &HttpDownload::sig_SortFinished);
        QVERIFY(!download.downloadFile(url, AISortwarePath));
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(filesBelowConfig(), QStringList());
    }

    void folderNames_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("configurations") << "configs";
        QTest::newRow("log") << "log";
        QTest::newRow("downloads itself") << "downloads";
    }

    // Whatever folder name a caller passes, settings, profiles and logs
    // outside the downloader's root stay as they are.
    void folderNames()
    {
        QFETCH(QString, folderName);
        const QStringList kept {"configs/Korrin K104/Game.json", "configs/config.json", "log/2026_07_17.txt"};
        for (const QString& file : kept)
            TestAppEnvironment::writeFile(env->configLocation() + "/" + file, "{}");

        HttpDownload download;
        QSignalSpy finished(&download, &HttpDownload::sig_SortFinished);
        QVERIFY(download.downloadFile(server.url("/ai/Other.dmg"), folderName));
        QVERIFY(finished.wait());
        QVERIFY(download.downloadFile(server.url("/ai/Assistant.dmg"), folderName));
        QVERIFY(finished.wait());

        QStringList expected = kept;
        expected << "downloads/" + folderName + "/Assistant.dmg";
        expected.sort();
        QCOMPARE(filesBelowConfig(), expected);
    }

    // A link in the downloader's root leads nowhere else.
    void linkedFolderIsRefused()
    {
        const QString profiles = env->configurationsFolder();
        TestAppEnvironment::writeFile(profiles + "/config.json", "{}");
        QVERIFY(QDir().mkpath(HttpDownload::downloadRoot()));
        QVERIFY(QFile::link(profiles, folder()));

        HttpDownload download;
        QVERIFY(!download.downloadFile(server.url("/ai/Assistant.dmg"), AISortwarePath));
        QTest::qWait(50);
        QCOMPARE(TestAppEnvironment::filesBelow(profiles), QStringList {"config.json"});
    }
};

TAVIX_TEST_MAIN(TestHttpDownload)
#include "tst_httpdownload.moc"
